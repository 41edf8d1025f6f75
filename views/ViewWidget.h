#pragma once

#include "Point.h"
#include "Rect.h"

class CDocBase;
class CWidget;

// The canvas's record of one widget of an open page: which model widget it shows and where
// it stands on the canvas. It points at the model widget and owns nothing.
class CViewWidget {
public:
    // Canvas widget types.
    enum Type { TypeButton = 1, TypePanel = 2, TypeStatusField = 3, TypeFrame = 6 };

    CViewWidget(CDocBase* document, int type, CWidget* widget)
        : m_document(document), m_type(type), m_widget(widget) {}
    virtual ~CViewWidget() = default;
    CViewWidget(const CViewWidget&) = delete;
    CViewWidget& operator=(const CViewWidget&) = delete;

    // The selection kind of a widget on its own: 2 a button, 3 a panel, 4 a status field.
    static int SelectionKindOf(const CWidget& widget);

    CDocBase* GetDocument() const { return m_document; }
    int GetType() const { return m_type; }
    CWidget* GetWidget() const { return m_widget; }
    const CRect& GetScreenRect() const { return m_screen; }
    void SetScreenRect(const CRect& rect) { m_screen = rect; }
    bool IsHidden() const { return m_hidden; }
    void SetHidden(bool hidden) { m_hidden = hidden; }

    // Places the widget by its zoomed position and size on a page whose drawing area starts
    // at the canvas point origin.
    virtual void Reposition(const CPoint& origin);

private:
    CDocBase* m_document;
    int m_type;
    CWidget* m_widget;
    CRect m_screen;
    bool m_hidden = false;
};

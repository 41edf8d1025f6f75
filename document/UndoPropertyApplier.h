#pragma once

#include "Dimension.h"
#include "Point.h"

class CCeBitmap;
class CDocBase;
class CUndoRedoElement;
class CWidget;
class CWidgetButton;
class CWidgetPanel;

// Undoes and redoes the property edits of a widget: a button's label, font size, position,
// dimension, colours, bitmaps and transparency (105 to 113), a status field's position (108)
// and a panel's values (153 to 160). Each saves the current value in the opposite element
// before putting the element's value back.
class CUndoPropertyApplier {
public:
    using Element = CUndoRedoElement;

    explicit CUndoPropertyApplier(CDocBase& document) : m_doc(document) {}

    bool ApplyButtonValue(int type, Element& element, Element& opposite);
    bool ApplyPanelValue(int type, Element& element, Element& opposite);
    bool ApplyStatusFieldPosition(Element& element, Element& opposite);
    // Moves the widget; a group member stretches or shrinks its frame.
    static void MoveWidget(CWidget& widget, const CPoint& position);
    // Resizes the widget; a group member stretches or shrinks its frame.
    static void ResizeWidget(CWidget& widget, const CDimension& dimension);

private:
    bool ApplyButtonBitmap(Element& element, Element& opposite, CWidgetButton& button,
                           bool bPressed);
    bool ApplyPanelBitmap(Element& element, Element& opposite, CWidgetPanel& panel);
    // Pools the saved image; -1 with bOk true when there is none, bOk false on failure.
    int PoolBitmap(const CCeBitmap* saved, bool& bOk);

    CDocBase& m_doc;
};

#pragma once

#include "ScrollViewBase.h"
#include "ViewPage.h"

class CDocVorn;
class CViewHint;
class CWidget;

// The page canvas of a ZT4700 configuration: opening and closing pages, the zoom commands
// with their enabling and check marks, clicks that select what they fall on (and close a
// page by its close box), and keeping the open pages in step with the document's hints.
class CScrollViewVorn : public CScrollViewBase {
    Q_OBJECT
public:
    explicit CScrollViewVorn(CDocVorn& document, QWidget* parent = nullptr);

    CDocVorn& GetDocVorn() const { return m_docVorn; }

    // Shows a model page of this document: an open page only becomes the current page;
    // otherwise its canvas page is made and placed (when layout is asked for) and becomes
    // current. Answers the canvas page, or null for a page of another document.
    CViewPage* OpenPage(CFolderPage* page, bool layout = true);
    // Closes the page's canvas page; nothing happens when it is not open.
    void ClosePage(CFolderPage* page);
    void CloseAllPages();
    // The canvas page that shows the model page, or null.
    CViewPage* IsPageOpen(const CFolderPage* page) const { return FindViewPage(page); }

    // The View menu's zoom commands. Each records one zoom undo element (unless the zoom
    // stays the same) and shows every open page at the new zoom.
    void OnViewZoom50() { SetZoom(0.5f); }
    void OnViewZoom100() { SetZoom(1.0f); }
    void OnViewZoom200() { SetZoom(2.0f); }
    void OnViewZoom300() { SetZoom(3.0f); }
    void OnViewZoom400() { SetZoom(4.0f); }
    void OnViewZoomIn();
    void OnViewZoomOut();
    void SetZoom(float zoom);
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    // The check mark of the direct zoom command for that zoom (0.5, 1, 2, 3 or 4).
    bool IsZoomChecked(float zoom) const;

    // Shows the application's selection when it lies in this document (the tree selected a
    // page or widget): its page opens and becomes current, the widget or group is marked.
    void ShowSelection();

    // Tab and Shift+Tab: select the next (previous) visible widget or group of the page.
    void OnEditSelectNext() { StepSelection(true); }
    void OnEditSelectPrev() { StepSelection(false); }
    bool CanSelectNext() const;

    // Rebuilds what the hint concerns: widgets of changed pages, closed pages of removed
    // ones, every page after a zoom, a reload or a border or grid change.
    void OnUpdate(const CViewHint& hint);

signals:
    // The application's selection changed by a click on the canvas or a page closing.
    void SelectionChanged();
    // A double click on a page or its caption asks for the properties sheet.
    void PropertiesRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The open page a window point falls on and what it hits there, or null.
    CViewPage* PageAt(const QPoint& window, CViewPage::Hit& hit) const;
    void Select(CViewPage& page, int kind, CWidget* widget);
    void MarkSelected(CViewPage& page, CWidget* widget);
    void ClosePageAt(int index);
    void StepSelection(bool forward);
    void RebuildPage(CFolderPage* page);
    void CloseRemoved(const CViewHint& hint);
    void OnEverything();
    void OnZoomed();

    CDocVorn& m_docVorn;
    // The page whose widgets carry the selection marks.
    CFolderPage* m_marked = nullptr;
};

#pragma once

#include "CanvasDragSource.h"
#include "CanvasDragTarget.h"
#include "CanvasDropSite.h"
#include "CanvasResize.h"
#include "ScrollViewBase.h"
#include "ViewPage.h"
#include "WidgetSelector.h"

class CCanvasDragData;
class CDocVorn;
class CViewHint;
class CWidget;

// The page canvas of a ZT4700 configuration: opening and closing pages, the zoom commands
// with their enabling and check marks, clicks that select what they fall on (Ctrl toggles,
// Shift adds; a click in the close box closes the page), dragging the selection within and
// between pages and windows, resizing a button or panel by the tracker's handles, moving the
// selection with the arrow keys, and keeping the open pages in step with the document's hints.
class CScrollViewVorn : public CScrollViewBase {
    Q_OBJECT
public:
    explicit CScrollViewVorn(CDocVorn& document, QWidget* parent = nullptr);

    CDocVorn& GetDocVorn() const { return m_docVorn; }
    // The topmost widget at a window point, or null.
    CWidget* WidgetAt(const QPoint& window) const;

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
    // Zoom to Fit: the largest step at which the open pages fit in the window.
    void OnViewZoomFit();
    void SetZoom(float zoom);
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    // The check mark of the direct zoom command for that zoom (0.5, 1, 2, 3 or 4).
    bool IsZoomChecked(float zoom) const;

    // Shows the application's selection when it lies in this document: its page opens (when
    // asked; else only an open page shows it) and becomes current, the widget or group is
    // marked.
    void ShowSelection(bool open = true);

    // Tab and Shift+Tab: select the next (previous) visible widget or group of the page; with
    // no widget selected, the first (last) one of the active page.
    void OnEditSelectNext() { StepSelection(true); }
    void OnEditSelectPrev() { StepSelection(false); }
    bool CanSelectNext() const;

    // Rebuilds what the hint concerns: widgets of changed pages, closed pages of removed
    // ones, every page after a zoom, a reload or a border or grid change.
    void OnUpdate(const CViewHint& hint);

    // The arrow keys: the selection moves by one model pixel, or by a grid step.
    bool MoveSelection(int dx, int dy);
    // The grid step in model pixels along x and y (10 without a grid).
    CPoint GridStep() const;

    // A drag of widgets over this canvas (the event handlers call these; tests may too):
    // the drop effect at a window point, leaving, and the drop itself, true when it changed
    // the configuration.
    Qt::DropAction DragOver(const CCanvasDragData& data, const QPoint& window,
                            Qt::KeyboardModifiers modifiers);
    void DragLeave();
    bool DropAt(const CCanvasDragData& data, Qt::KeyboardModifiers modifiers);
    const CCanvasDragTarget& GetDragTarget() const { return m_dragTarget; }
    CCanvasDragSource& GetDragSource() { return m_dragSource; }
    const CCanvasResize& GetResize() const { return m_resize; }
    // The canvas's selector: it remembers the widget clicked last, which grouping keeps in
    // place.
    CWidgetSelector& GetSelector() { return m_selector; }
    // The pop-up menu for the current selection: "Contextmenu Object", "Contextmenu
    // Multiple Objects", "Contextmenu View Page", "Contextmenu View System Page", or empty.
    QString ContextMenuName() const;
    // After an edit outside the canvas (a menu command): the marks and the tracker follow
    // the application's selection.
    void FollowSelection();

signals:
    // The application's selection changed by a click on the canvas or a page closing.
    void SelectionChanged();
    // A double click on a page or its caption asks for the properties sheet.
    void PropertiesRequested();
    // A right click asks for the pop-up menu of that name at a screen point.
    void ContextMenuRequested(const QString& name, const QPoint& global);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void PaintOverlay(QPainter& painter, const QRect& dirty) override;

private:
    // The open page a window point falls on and what it hits there, or null.
    CViewPage* PageAt(const QPoint& window, CViewPage::Hit& hit) const;
    void Select(CViewPage& page, int kind, CWidget* widget);
    // A click on a widget (or a group's member) with the modifiers' extension.
    void ClickWidget(CViewPage& page, CWidget* widget, Qt::KeyboardModifiers modifiers);
    // The marks of a page whose flags the selector changed; the page marked before loses
    // its marks.
    void Remark(CViewPage& page);
    void RunDrag(Qt::KeyboardModifiers modifiers);
    void MarkSelected(CViewPage& page, CWidget* widget);
    void ClosePageAt(int index);
    void StepSelection(bool forward);
    void PopupAtSelection();
    CViewPage* SteppingPage() const;

    CDocVorn& m_docVorn;
    // The page whose widgets carry the selection marks.
    CFolderPage* m_marked = nullptr;
    CWidgetSelector m_selector;
    CCanvasDragSource m_dragSource{*this};
    CCanvasDragTarget m_dragTarget{*this};
    CCanvasDropSite m_dropSite{*this, m_dragTarget};
    CCanvasResize m_resize{*this};
    // The press fell on an object already selected: a release without a drag selects it
    // alone.
    CWidget* m_pressedSelected = nullptr;
};

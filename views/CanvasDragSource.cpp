/*
 * Turns a press on selected widgets into a drag. Arm records the press, ShouldStart compares the
 * move against the platform's drag distance, and Begin builds the drag data, remembers the page
 * and hides moved widgets. End clears the dragging state and shows them again, so each Begin that
 * returns data must be followed by End.
 */
#include "CanvasDragSource.h"

#include "AppContext.h"
#include "CanvasDragData.h"
#include "DocVorn.h"
#include "FolderPage.h"
#include "ScrollViewVorn.h"
#include "ViewPage.h"
#include "ViewWidget.h"
#include "Widget.h"
#include "WidgetMover.h"

#include <QApplication>

bool CCanvasDragSource::ShouldStart(const QPoint& window) const {
    // The distance is Manhattan: a press at (10,10) and a move to (13,12) give 5, which starts a
    // drag only when the platform threshold is 5 or less.
    return m_armed && (window - m_press).manhattanLength() >= QApplication::startDragDistance();
}

std::vector<CWidget*> CCanvasDragSource::Dragged(const CViewPage& page) {
    std::vector<CWidget*> dragged;
    const CFolderPage* model = page.GetFolderPage();
    for (int w = 0; w < model->GetNrOfWidgets(); ++w) {
        if (CWidget* widget = model->GetWidget(w); widget && widget->IsSelected())
            dragged.push_back(widget);
    }
    return dragged;
}

std::unique_ptr<CCanvasDragData> CCanvasDragSource::Begin(bool copy) {
    const CCeSelection& selection = m_canvas.GetDocVorn().GetApp().GetSelection();
    // When the selection belongs to another document, no page of this canvas qualifies and Begin
    // returns null.
    CViewPage* page = selection.RefersTo(&m_canvas.GetDocVorn())
                          ? m_canvas.FindViewPage(selection.GetPage())
                          : nullptr;
    if (!page)
        return nullptr;
    const std::vector<CWidget*> dragged = Dragged(*page);
    if (dragged.empty())
        return nullptr;
    // The outlines are stored relative to the union of their screen rectangles so the target can
    // place them at any cursor; a widget with no view on the page is left out of both.
    CRect united;
    for (CWidget* widget : dragged) {
        if (const CViewWidget* view = page->FindViewWidget(widget))
            united = united.United(view->GetScreenRect());
    }
    std::vector<CRect> outlines;
    for (CWidget* widget : dragged) {
        if (const CViewWidget* view = page->FindViewWidget(widget)) {
            const CRect& r = view->GetScreenRect();
            outlines.push_back({r.left - united.left, r.top - united.top, r.right - united.left,
                                r.bottom - united.top});
        }
    }
    // The hot spot is the press point in canvas pixels, relative to the union's top-left corner.
    const CPoint cursor = m_canvas.RecalculatePoint(m_press.x(), m_press.y());
    auto data = std::make_unique<CCanvasDragData>(
        &m_canvas.GetDocVorn(), page->GetFolderPage(), std::move(outlines),
        CPoint{cursor.x - united.left, cursor.y - united.top}, m_canvas.GetZoom());
    data->SetSystemPage(page->GetKind() == CViewPage::KindSystem);
    data->SetSystemObject(CWidgetMover::IsSystemObjectDragged(dragged));
    m_page = page->GetFolderPage();
    m_armed = false;
    m_canvas.SetDragging(true);
    // A copy leaves m_hidden empty, so SetHidden hides nothing but still redraws the page.
    if (!copy)
        m_hidden = dragged;
    SetHidden(true);
    return data;
}

void CCanvasDragSource::End() {
    m_canvas.SetDragging(false);
    SetHidden(false);
    m_hidden.clear();
    m_page = nullptr;
}

// The page may have been rebuilt by the drop: only what is still on it is shown again.
void CCanvasDragSource::SetHidden(bool hidden) {
    CViewPage* page = m_canvas.FindViewPage(m_page);
    if (!page)
        return;
    for (CWidget* widget : m_hidden) {
        if (CViewWidget* view = page->FindViewWidget(widget))
            view->SetHidden(hidden);
    }
    m_canvas.RedrawPage(page);
}

/*
 * Resizes the selected button or panel on one canvas through a rectangle tracker. Follow places
 * the tracker on the selection. Press records the handle taken, the selected widget, the start
 * rectangle and the press point. Each Move rebuilds the rectangle from that start, so the offsets
 * never add up. Release turns the rectangle into model pixels and passes it to CWidgetMover, then
 * calls Follow again. Each Repaint call before and after a change marks both the old and the new
 * painted areas for redrawing.
 */
#include "CanvasResize.h"

#include "AppContext.h"
#include "DocVorn.h"
#include "DropRules.h"
#include "PageGrid.h"
#include "ScrollViewVorn.h"
#include "ViewPage.h"
#include "ViewWidget.h"
#include "WidgetMover.h"

#include <QPainter>

void CCanvasResize::Follow() {
    // Repaints the old tracker area before clearing it, so the previous outline is erased.
    Repaint();
    m_tracker.Clear();
    const CCeSelection& selection = m_canvas.GetDocVorn().GetApp().GetSelection();
    // Only a selection in this canvas's document gets a tracker; otherwise the tracker stays
    // cleared.
    if (!selection.RefersTo(&m_canvas.GetDocVorn()))
        return;
    const CViewPage* page = m_canvas.FindViewPage(selection.GetPage());
    const CViewWidget* view = page ? page->FindViewWidget(selection.GetWidget()) : nullptr;
    const int kind = selection.GetKind();
    if (!view || (kind != CCeSelection::Button && kind != CCeSelection::Panel))
        return;
    m_tracker.SetRect(view->GetScreenRect());
    m_tracker.SetResizable(true);
    Repaint();
}

void CCanvasResize::Repaint() {
    m_canvas.UpdateCanvasRect(m_tracker.PaintedRect());
}

bool CCanvasResize::Press(const CPoint& canvas) {
    m_handle = m_tracker.HitTest(canvas);
    if (m_handle == CCeRectTracker::None)
        return false;
    // The widget is taken at the press, and Release resizes that widget.
    m_widget = m_canvas.GetDocVorn().GetApp().GetSelection().GetWidget();
    m_start = m_tracker.GetRect();
    m_pressed = canvas;
    return true;
}

void CCanvasResize::Move(const CPoint& canvas) {
    if (!IsActive())
        return;
    CPoint to = canvas;
    const CCanvasSettings& settings = m_canvas.GetSettings();
    const CViewPage* page =
        m_canvas.FindViewPage(m_canvas.GetDocVorn().GetApp().GetSelection().GetPage());
    if (page && settings.gridSnap && settings.showGrid) {
        // The corner the handle holds lands on a grid point.
        const CPoint anchor = CCeRectTracker::AnchorPoint(m_start, m_handle);
        // Example: anchor (100,50), press (104,53), cursor (110,60) give a moved corner of
        // (106,57). If that snaps to (105,55), then to = (109,58), and the offset (5,5) puts the
        // held corner on the grid point.
        const CPoint moved{anchor.x + canvas.x - m_pressed.x, anchor.y + canvas.y - m_pressed.y};
        const CPoint snapped = CPageGrid::Snap(m_canvas.GetGridPoints(*page), moved);
        to = {m_pressed.x + snapped.x - anchor.x, m_pressed.y + snapped.y - anchor.y};
    }
    // Repainting on both sides of SetRect redraws the area the rectangle left and the area it now
    // covers.
    Repaint();
    m_tracker.SetRect(
        CCeRectTracker::Resized(m_start, m_handle, to.x - m_pressed.x, to.y - m_pressed.y));
    Repaint();
}

bool CCanvasResize::Release() {
    if (!IsActive())
        return false;
    const CRect rect = m_tracker.GetRect();
    // The handle is cleared first so the resize ends even when the edit is refused, and the Follow
    // below sees no active resize.
    m_handle = CCeRectTracker::None;
    const CViewPage* page =
        m_canvas.FindViewPage(m_canvas.GetDocVorn().GetApp().GetSelection().GetPage());
    bool done = false;
    if (page && m_widget && rect != m_start &&
        CDropRules::IsPositionAllowed(rect, page->GetScreenRect())) {
        const float zoom = m_canvas.GetZoom();
        const CPoint topLeft = CDropRules::TargetPosition(rect, page->GetScreenRect(), zoom);
        // Example: a 30 x 21 rectangle at zoom 2 becomes 15 x 10. At zoom 4 a 3-pixel width
        // truncates to 0, and max keeps it at 1.
        const CRect model{topLeft.x, topLeft.y,
                          topLeft.x + std::max(1, static_cast<int>(rect.Width() / zoom)),
                          topLeft.y + std::max(1, static_cast<int>(rect.Height() / zoom))};
        done = CWidgetMover(m_canvas.GetDocVorn()).Resize(m_widget, model);
    }
    // Follow rebuilds the tracker from the widget's screen rectangle, so a refused or failed
    // resize returns to the widget's real size.
    Follow();
    return done;
}

void CCanvasResize::Cancel() {
    m_handle = CCeRectTracker::None;
    Follow();
}

void CCanvasResize::Paint(QPainter& painter) const {
    if (m_tracker.GetRect().IsEmpty())
        return;
    painter.save();
    const CRect r = m_canvas.RecalculateRect(m_tracker.GetRect());
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The dotted outline starts one pixel left of and above the rectangle.
    painter.drawRect(r.left - 1, r.top - 1, r.Width() + 1, r.Height() + 1);
    if (m_tracker.IsResizable()) {
        painter.setPen(Qt::white);
        painter.setBrush(Qt::black);
        for (int h = CCeRectTracker::TopLeft; h < CCeRectTracker::NrOfHandles; ++h) {
            const CRect box = m_canvas.RecalculateRect(
                m_tracker.HandleRect(static_cast<CCeRectTracker::Handle>(h)));
            // The -1 keeps each filled box within its handle rectangle, since a 1-pixel pen adds a
            // pixel at the right and bottom.
            painter.drawRect(box.left, box.top, box.Width() - 1, box.Height() - 1);
        }
    }
    painter.restore();
}

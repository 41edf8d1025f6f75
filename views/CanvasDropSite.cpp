/*
 * Dispatches a canvas's drag events by payload: a gallery picture path goes onto a button or panel
 * under the cursor, a widget drag goes through the drag target, and anything else is ignored.
 * Enter and Move feed the target so that its outline and verdict follow the cursor. Drop relies on
 * the verdict from the last Over call, and DropAt takes its page and position from the target's
 * Finish.
 */
#include "CanvasDropSite.h"

#include "CanvasBitmapDrop.h"
#include "CanvasDragData.h"
#include "CanvasDragTarget.h"
#include "DocVorn.h"
#include "ScrollViewVorn.h"
#include "WidgetMover.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <optional>
#include <string>

bool CCanvasDropSite::IsPictureTarget(const QDropEvent& event) const {
    return CCanvasBitmapDrop::PathOf(event.mimeData()) &&
           CCanvasBitmapDrop::Accepts(m_canvas.WidgetAt(event.position().toPoint()));
}

void CCanvasDropSite::Enter(QDragEnterEvent& event) {
    // A picture drag is accepted on entry wherever it is; Move then decides by the widget under
    // the cursor.
    if (CCanvasBitmapDrop::PathOf(event.mimeData())) {
        event.accept();
        return;
    }
    const CCanvasDragData* data = CCanvasDragData::From(event.mimeData());
    if (!data) {
        event.ignore();
        return;
    }
    event.accept();
    m_target.Over(*data, event.position().toPoint(), event.modifiers());
}

void CCanvasDropSite::Move(QDragMoveEvent& event) {
    if (CCanvasBitmapDrop::PathOf(event.mimeData())) {
        // A picture is accepted only over a button or a panel, and its effect is always a copy.
        event.setAccepted(IsPictureTarget(event));
        if (event.isAccepted())
            event.setDropAction(Qt::CopyAction);
        return;
    }
    const CCanvasDragData* data = CCanvasDragData::From(event.mimeData());
    const Qt::DropAction action =
        data ? m_target.Over(*data, event.position().toPoint(), event.modifiers())
             : Qt::IgnoreAction;
    if (action == Qt::IgnoreAction) {
        event.ignore();
        return;
    }
    event.setDropAction(action);
    event.accept();
}

void CCanvasDropSite::Leave(QDragLeaveEvent& event) {
    m_target.Leave();
    event.accept();
}

void CCanvasDropSite::Drop(QDropEvent& event) {
    if (const std::optional<std::string> path = CCanvasBitmapDrop::PathOf(event.mimeData())) {
        CWidget* widget = m_canvas.WidgetAt(event.position().toPoint());
        event.setAccepted(IsPictureTarget(event));
        if (widget && event.isAccepted()) {
            event.setDropAction(Qt::CopyAction);
            CCanvasBitmapDrop::Apply(m_canvas.GetDocVorn(), *widget, *path);
        }
        return;
    }
    const CCanvasDragData* data = CCanvasDragData::From(event.mimeData());
    // The verdict from the last Over call decides; a refused drop erases the outline and is
    // ignored.
    if (!data || !m_target.IsAllowed()) {
        m_target.Leave();
        event.ignore();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // The effect follows the same copy rule as Finish, so the effect reported to the source
    // matches what DropAt does.
    event.setDropAction(CCanvasDragTarget::IsCopy(modifiers) || data->IsGallery() ? Qt::CopyAction
                                                                                  : Qt::MoveAction);
    event.accept();
    DropAt(*data, modifiers);
}

bool CCanvasDropSite::DropAt(const CCanvasDragData& data, Qt::KeyboardModifiers modifiers) {
    const CCanvasDragTarget::Drop drop = m_target.Finish(data, modifiers);
    CDocVorn* source = data.GetDocument();
    if (!drop.page || !source)
        return false;
    CWidgetMover mover(*source);
    CDocVorn& here = m_canvas.GetDocVorn();
    const bool done =
        source == &here && drop.page == data.GetPage() && !drop.copy
            ? mover.MoveTo(drop.position)
            : mover.DropOnPage(here, *drop.page, drop.position, drop.copy, drop.withoutQuestion);
    // The selection handles are updated even when the drop changed nothing.
    m_canvas.FollowSelection();
    emit m_canvas.SelectionChanged();
    return done;
}

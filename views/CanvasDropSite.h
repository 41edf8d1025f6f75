#pragma once

#include <QPoint>
#include <Qt>

class CCanvasDragData;
class CCanvasDragTarget;
class CScrollViewVorn;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;

// A canvas as the place where drags of widgets arrive: it answers the window system's drag
// events with the drop effect the drag target works out, and carries a drop out on the
// configuration (a move within the page, or a move or copy onto another page of this or
// another configuration, or a copy of a gallery button); the canvas then shows the selection
// the drop left. A gallery picture dropped on a button or a panel becomes its picture.
class CCanvasDropSite {
public:
    CCanvasDropSite(CScrollViewVorn& canvas, CCanvasDragTarget& target)
        : m_canvas(canvas), m_target(target) {}

    void Enter(QDragEnterEvent& event);
    void Move(QDragMoveEvent& event);
    void Leave(QDragLeaveEvent& event);
    void Drop(QDropEvent& event);

    // The drop at the last outline drawn; true when it changed a configuration.
    bool DropAt(const CCanvasDragData& data, Qt::KeyboardModifiers modifiers);

private:
    // A gallery picture is over a widget that takes it.
    bool IsPictureTarget(const QDropEvent& event) const;

    CScrollViewVorn& m_canvas;
    CCanvasDragTarget& m_target;
};

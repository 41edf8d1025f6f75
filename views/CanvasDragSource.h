#pragma once

#include "Point.h"

#include <QPoint>
#include <memory>
#include <vector>

class CCanvasDragData;
class CScrollViewVorn;
class CFolderPage;
class CViewPage;
class CWidget;

// Starting a drag of the selected widgets on a canvas: where the mouse went down, when the
// move is far enough to be a drag, the drag data with the objects' outlines, and hiding the
// moved widgets on their page while the drag runs (a copy leaves them shown).
class CCanvasDragSource {
public:
    explicit CCanvasDragSource(CScrollViewVorn& canvas) : m_canvas(canvas) {}

    // The mouse went down on a selected object: a drag may start from here.
    void Arm(const QPoint& window) {
        m_press = window;
        m_armed = true;
    }
    void Disarm() { m_armed = false; }
    bool IsArmed() const { return m_armed; }
    // The mouse moved far enough from where it went down.
    bool ShouldStart(const QPoint& window) const;

    // The drag data for the application's selection on this canvas, or null when nothing on
    // it can be dragged. A move hides the dragged widgets until End.
    std::unique_ptr<CCanvasDragData> Begin(bool copy);
    void End();
    bool IsRunning() const { return m_page != nullptr; }

    // The selected widgets of the page (a group's members with it), in stacking order.
    static std::vector<CWidget*> Dragged(const CViewPage& page);

private:
    void SetHidden(bool hidden);

    CScrollViewVorn& m_canvas;
    QPoint m_press;
    bool m_armed = false;
    // The page the drag started on; compared only, since a drop may rebuild its records.
    CFolderPage* m_page = nullptr;
    std::vector<CWidget*> m_hidden;
};

#pragma once

#include "RectTracker.h"

class CScrollViewVorn;
class CWidget;
class QPainter;

// The tracker of a canvas and the resizing of a single button or panel by its handles: the
// tracker follows the selection; a press on a handle starts a resize, moves stretch the
// rectangle (its moved corner snapped to the page's grid when snapping is on), and the
// release hands the new rectangle, in model pixels, to the document as one edit.
class CCanvasResize {
public:
    explicit CCanvasResize(CScrollViewVorn& canvas) : m_canvas(canvas) {}

    // Puts the tracker around the application's selection on this canvas.
    void Follow();
    const CCeRectTracker& GetTracker() const { return m_tracker; }

    // A press at a canvas point: true when it took a handle.
    bool Press(const CPoint& canvas);
    bool IsActive() const { return m_handle != CCeRectTracker::None; }
    void Move(const CPoint& canvas);
    // Ends the resize and records it; false when nothing changed or the rectangle would lie
    // outside its page.
    bool Release();
    void Cancel();

    void Paint(QPainter& painter) const;

private:
    void Repaint();

    CScrollViewVorn& m_canvas;
    CCeRectTracker m_tracker;
    CCeRectTracker::Handle m_handle = CCeRectTracker::None;
    CWidget* m_widget = nullptr;
    CRect m_start;
    CPoint m_pressed;
};

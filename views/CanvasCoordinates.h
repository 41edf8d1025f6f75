#pragma once

#include "Point.h"
#include "Rect.h"

// Conversions between the three coordinate systems of the canvas: the window (what the
// mouse reports), the canvas (the whole scrollable extent, where the pages are placed) and a
// page (relative to its drawing area, in display pixels, or in the remote's own pixels).
class CCanvasCoordinates {
public:
    void SetScrollPosition(const CPoint& position) { m_scroll = position; }
    const CPoint& GetScrollPosition() const { return m_scroll; }

    // Window point to canvas point.
    CPoint ToCanvas(const CPoint& window) const {
        return {window.x + m_scroll.x, window.y + m_scroll.y};
    }
    // Canvas point to window point.
    CPoint ToWindow(const CPoint& canvas) const {
        return {canvas.x - m_scroll.x, canvas.y - m_scroll.y};
    }
    CRect ToWindow(const CRect& canvas) const;

    // A canvas point relative to a page's screen rectangle, in display pixels.
    static CPoint ToPage(const CPoint& canvas, const CRect& screen) {
        return {canvas.x - screen.left, canvas.y - screen.top};
    }
    static CPoint FromPage(const CPoint& page, const CRect& screen) {
        return {page.x + screen.left, page.y + screen.top};
    }
    // A canvas point on a page in the remote's own pixels at the zoom (truncated).
    static CPoint ToModel(const CPoint& canvas, const CRect& screen, float zoom);

private:
    CPoint m_scroll;
};

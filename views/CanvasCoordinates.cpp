/*
 * Holds the rectangle form of the window conversion, and the model conversion, which goes through
 * page coordinates before the zoom is undone.
 */
#include "CanvasCoordinates.h"

#include "ZoomGeometry.h"

CRect CCanvasCoordinates::ToWindow(const CRect& canvas) const {
    return {canvas.left - m_scroll.x, canvas.top - m_scroll.y, canvas.right - m_scroll.x,
            canvas.bottom - m_scroll.y};
}

CPoint CCanvasCoordinates::ToModel(const CPoint& canvas, const CRect& screen, float zoom) {
    return CZoomGeometry::ToModel(ToPage(canvas, screen), zoom);
}

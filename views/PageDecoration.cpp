/*
 * Maps the renderer's page geometry onto the canvas. ToCanvas shifts each renderer rectangle so
 * the page origin lands at the page's top-left canvas point. The screen, caption, close and image
 * rectangles all pass through it, so hits match the drawing.
 */
#include "PageDecoration.h"

CPageDecoration::CPageDecoration(const CPageGeometry& geometry, const CPoint& topLeft)
    : m_geometry(geometry), m_topLeft(topLeft) {}

CRect CPageDecoration::ToCanvas(const QRect& rect) const {
    const QPoint origin = m_geometry.PageOrigin(true);
    // Example: an origin of (1,20) and a top-left of (100,200) put a renderer rectangle at (0,0)
    // at (99,180).
    const int left = m_topLeft.x - origin.x() + rect.left();
    const int top = m_topLeft.y - origin.y() + rect.top();
    return {left, top, left + rect.width(), top + rect.height()};
}

CRect CPageDecoration::ScreenRect() const {
    return ToCanvas(QRect(m_geometry.PageOrigin(true), m_geometry.Size()));
}

CRect CPageDecoration::CaptionRect() const {
    return ToCanvas(m_geometry.CaptionRect());
}

CRect CPageDecoration::CloseRect() const {
    return ToCanvas(m_geometry.CloseRect());
}

CRect CPageDecoration::ImageRect() const {
    return ToCanvas(QRect(QPoint(0, 0), m_geometry.ImageSize(true)));
}

std::vector<CPoint> CPageDecoration::GridPoints(const CCanvasSettings& settings) const {
    const QRect grid = m_geometry.GridRect(settings.showBorder, settings.borderMargin);
    std::vector<CPoint> points;
    for (const QPoint& point :
         CPageGeometry::GridPoints(grid, settings.gridColumns, settings.gridRows))
        points.push_back({m_topLeft.x + point.x(), m_topLeft.y + point.y()});
    return points;
}

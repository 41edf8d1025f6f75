#pragma once

#include "CanvasSettings.h"
#include "PageGeometry.h"
#include "Point.h"
#include "Rect.h"

#include <vector>

// A page's rendered geometry placed on the canvas: the drawing area with its top-left corner
// at a canvas point, and around it what the renderer draws (caption bar, close box, outline),
// all in canvas pixels with exclusive right and bottom edges. Hit tests, repainting and
// snapping use these, so a click finds what is drawn.
class CPageDecoration {
public:
    CPageDecoration(const CPageGeometry& geometry, const CPoint& topLeft);

    const CPageGeometry& Geometry() const { return m_geometry; }
    CRect ScreenRect() const;
    CRect CaptionRect() const;
    CRect CloseRect() const;
    // The caption and the area widened by the one-pixel outline left, right and below: what
    // the page's image covers.
    CRect ImageRect() const;
    // The grid points on the border rectangle when the border shows, else on the area.
    std::vector<CPoint> GridPoints(const CCanvasSettings& settings) const;

    static bool Contains(const CRect& rect, const CPoint& point) {
        return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
               point.y < rect.bottom;
    }

private:
    // From the renderer's framed-image coordinates.
    CRect ToCanvas(const QRect& rect) const;

    CPageGeometry m_geometry;
    CPoint m_topLeft;
};

#pragma once

#include "CanvasSettings.h"
#include "Point.h"
#include "Rect.h"

#include <vector>

// The grid of a page, drawn as dots and used to snap widgets: C columns and R rows of
// interior points that divide the page (or its border rectangle) into equal cells.
class CPageGrid {
public:
    // The page's screen rectangle inset on every side by trunc(margin x zoom).
    static CRect BorderRect(const CRect& screen, int margin, float zoom);
    // The border rectangle when the border is shown, else the screen rectangle.
    static CRect GridRect(const CRect& screen, const CCanvasSettings& settings, float zoom);
    // Column by column (outer), row by row (inner); the rectangle's edges carry no points.
    // Huge counts are capped at one point per pixel.
    static std::vector<CPoint> Points(const CRect& rect, int columns, int rows);
    // The grid point a point snaps to. Scanning in order, a point replaces the best so far
    // when it is no farther in x and no farther in y (ties go to the later point): a point
    // nearer in one axis only does not win. Without points the point stays where it is.
    static CPoint Snap(const std::vector<CPoint>& points, const CPoint& point);
};

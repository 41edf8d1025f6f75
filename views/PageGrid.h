#pragma once

#include "Point.h"

#include <vector>

// Snapping to a page's grid (the points come from the page's decoration on the canvas).
class CPageGrid {
public:
    // The grid point a point snaps to. Scanning in order, a point replaces the best so far
    // when it is no farther in x and no farther in y (ties go to the later point): a point
    // nearer in one axis only does not win. Without points the point stays where it is.
    static CPoint Snap(const std::vector<CPoint>& points, const CPoint& point);
};

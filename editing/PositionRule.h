#pragma once

#include "Dimension.h"
#include "Point.h"
#include "Rect.h"

// Where a widget may stand on its page: it may stick out of the page, but not lie wholly
// outside it. The canvas checks a drop and a resize by this rule and the dimension page a
// typed position or size, so both accept the same places.
class CPositionRule {
public:
    // The widget's rectangle shares some area with the page's; a rectangle without area
    // shares none.
    static bool IsPositionAllowed(const CRect& widget, const CRect& page);
    // Both rectangles have an area and share some of it.
    static bool Intersects(const CRect& a, const CRect& b);
    // The rectangle of a size placed at a point.
    static CRect RectAt(CPoint at, const CDimension& size);
};

#pragma once

#include "Dimension.h"
#include "Point.h"
#include "Rect.h"

#include <vector>

// The first free place of a page for a new widget, first fit: rows from the top down, each
// scanned from the left, the first candidate rectangle that keeps at least one pixel away
// from every widget of the page wins. All sizes are display (zoomed) pixels.
class CFreePlace {
public:
    // page and widget: the sizes; lastInsert: the page's last-insert rectangle, whose bottom
    // is the first row tried and whose right is where the scan of row 0 starts, so that
    // inserts follow one another along a row; negative values (the reset rectangle of a
    // paste) start at the page's top-left corner. widgets: the rectangles of the page's
    // widgets. Answers the top-left corner, or (-1, -1) when the widget fits nowhere.
    static CPoint Find(const CDimension& page, const CDimension& widget, const CRect& lastInsert,
                       const std::vector<CRect>& widgets);

private:
    // The first widget the candidate touches or overlaps, or null.
    static const CRect* Blocker(const CRect& candidate, const std::vector<CRect>& widgets);
};

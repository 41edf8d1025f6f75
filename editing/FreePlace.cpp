#include "FreePlace.h"

#include <algorithm>

namespace {

// Touching edges count as overlapping: a free place keeps at least one pixel of gap.
bool Apart(const CRect& a, const CRect& b) {
    return a.right < b.left || a.left > b.right || a.bottom < b.top || a.top > b.bottom;
}

} // namespace

const CRect* CFreePlace::Blocker(const CRect& candidate, const std::vector<CRect>& widgets) {
    for (const CRect& widget : widgets) {
        if (!Apart(candidate, widget))
            return &widget;
    }
    return nullptr;
}

CPoint CFreePlace::Find(const CDimension& page, const CDimension& widget, const CRect& lastInsert,
                        const std::vector<CRect>& widgets) {
    const int pageWidth = page.GetWidth();
    const int pageHeight = page.GetHeight();
    const int width = widget.GetWidth();
    const int height = widget.GetHeight();
    for (int y = std::max(0, lastInsert.bottom); y + height <= pageHeight; ++y) {
        int x = y == 0 ? std::max(0, lastInsert.right) : 0;
        while (x + width <= pageWidth) {
            const CRect candidate{x, y, x + width, y + height};
            const CRect* blocker = Blocker(candidate, widgets);
            if (!blocker)
                return {x, y};
            // The next candidate starts one pixel right of the blocking widget.
            x = std::max(x, blocker->right) + 1;
        }
    }
    return {-1, -1};
}

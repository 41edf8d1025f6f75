/*
 * Holds the drag rules as pure functions over rectangles. HotSpot and DraggedRect place the
 * outline under the cursor. FindTarget and FindContainingPage pick a page by list order.
 * IsDropAllowed applies the document, system, zoom and capacity rules in turn. TargetPosition
 * converts the outline's corner into model pixels for the drop.
 */
#include "DropRules.h"

#include "PositionRule.h"

#include <cmath>

CPoint CDropRules::HotSpot(const CRect& dragged, const CPoint& cursor, bool snapping) {
    // While snapping, the cursor holds the centre: a 40 x 30 outline gives (-20,-15).
    if (snapping)
        return {-(dragged.Width() / 2), -(dragged.Height() / 2)};
    // Otherwise the grab point is kept: a left edge at 100 with the cursor at 110 gives -10.
    return {dragged.left - cursor.x, dragged.top - cursor.y};
}

CRect CDropRules::DraggedRect(const CPoint& cursor, const CPoint& hotSpot, const CDimension& size) {
    const int left = cursor.x + hotSpot.x;
    const int top = cursor.y + hotSpot.y;
    return {left, top, left + size.GetWidth(), top + size.GetHeight()};
}

bool CDropRules::Contains(const CRect& outer, const CRect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

int CDropRules::FindTarget(const std::vector<Page>& pages, const CRect& dragged) {
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // When pages overlap the outline, the first in list order wins.
        if (CPositionRule::Intersects(pages[p].screen, dragged))
            return static_cast<int>(p);
    }
    return -1;
}

int CDropRules::FindContainingPage(const std::vector<Page>& pages, const CRect& dragged) {
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (Contains(pages[p].screen, dragged))
            return static_cast<int>(p);
    }
    return -1;
}

CDropRules::Verdict CDropRules::IsDropAllowed(const Source& source, const std::vector<Page>& pages,
                                              const CRect& dragged) {
    Verdict verdict;
    verdict.target = FindTarget(pages, dragged);
    if (verdict.target < 0)
        return verdict;
    const Page& target = pages[static_cast<std::size_t>(verdict.target)];
    const bool sameDocument = target.document == source.document;
    // The system rules apply only when a system item is dragged. A system item from a non-system
    // page passes them.
    if (source.systemObject) {
        if (source.systemPage && !target.system)
            return verdict;
        if (source.systemPage && target.system && !sameDocument)
            return verdict;
    }
    // The zooms are compared exactly, so the two pages must share the same step.
    if (source.zoom != target.zoom)
        return verdict;
    const bool otherPage = target.page != source.page;
    // A move within the same page leaves its widget count unchanged and needs no free slot; a copy
    // or a move from another page does.
    if ((otherPage || source.copy) && target.widgets >= target.maxWidgets)
        return verdict;
    verdict.allowed = true;
    return verdict;
}

bool CDropRules::IsPositionAllowed(const CRect& widget, const CRect& page) {
    return CPositionRule::IsPositionAllowed(widget, page);
}

CPoint CDropRules::TargetPosition(const CRect& outline, const CRect& page, float zoom) {
    // A zoom of zero or less counts as 1, so the division below never divides by zero or flips the
    // sign.
    if (zoom <= 0.0f)
        zoom = 1.0f;
    const auto scale = [zoom](int pixels) {
        return static_cast<std::int32_t>(std::trunc(static_cast<float>(pixels) / zoom));
    };
    // Example: outline left 250, page left 50, zoom 2 give 100. The truncation goes towards zero,
    // so an offset of -3 at zoom 2 gives -1.
    return {scale(outline.left - page.left), scale(outline.top - page.top)};
}

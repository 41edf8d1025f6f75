/*
 * Decides placement by overlap: a widget may stand where its rectangle and the page's both have
 * area and share some of it. The comparisons are strict, so edges that only touch count as
 * outside.
 */
#include "PositionRule.h"

bool CPositionRule::IsPositionAllowed(const CRect& widget, const CRect& page) {
    return Intersects(widget, page);
}

bool CPositionRule::Intersects(const CRect& a, const CRect& b) {
    return !a.IsEmpty() && !b.IsEmpty() && a.left < b.right && b.left < a.right &&
           a.top < b.bottom && b.top < a.bottom;
}

CRect CPositionRule::RectAt(CPoint at, const CDimension& size) {
    return {at.x, at.y, at.x + size.GetWidth(), at.y + size.GetHeight()};
}

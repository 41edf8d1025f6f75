/*
 * Works out the tracker's handle boxes, hit tests and resizing from the selection rectangle. The
 * four helpers say which edges a handle holds, AnchorPoint places the handle from them, HandleRect
 * and HitTest build on AnchorPoint, and Resized moves only the held edges.
 */
#include "RectTracker.h"

#include <algorithm>

namespace {

// A corner handle holds one vertical and one horizontal edge, an edge-middle handle only one, so
// its other coordinate stays at the middle.
bool MovesLeft(CCeRectTracker::Handle h) {
    return h == CCeRectTracker::TopLeft || h == CCeRectTracker::Left ||
           h == CCeRectTracker::BottomLeft;
}

bool MovesRight(CCeRectTracker::Handle h) {
    return h == CCeRectTracker::TopRight || h == CCeRectTracker::Right ||
           h == CCeRectTracker::BottomRight;
}

bool MovesTop(CCeRectTracker::Handle h) {
    return h == CCeRectTracker::TopLeft || h == CCeRectTracker::Top ||
           h == CCeRectTracker::TopRight;
}

bool MovesBottom(CCeRectTracker::Handle h) {
    return h == CCeRectTracker::BottomLeft || h == CCeRectTracker::Bottom ||
           h == CCeRectTracker::BottomRight;
}

} // namespace

CPoint CCeRectTracker::AnchorPoint(const CRect& rect, Handle handle) {
    // Example: rect (10,20)-(30,41) gives the middle (20,30); Top anchors at (20,20), Left at
    // (10,30).
    const int midX = rect.left + rect.Width() / 2;
    const int midY = rect.top + rect.Height() / 2;
    const int x = MovesLeft(handle) ? rect.left : MovesRight(handle) ? rect.right : midX;
    const int y = MovesTop(handle) ? rect.top : MovesBottom(handle) ? rect.bottom : midY;
    return {x, y};
}

CRect CCeRectTracker::HandleRect(Handle handle) const {
    // None and NrOfHandles have no box and give an empty rectangle.
    if (handle <= None || handle >= NrOfHandles)
        return {};
    const CPoint centre = AnchorPoint(m_rect, handle);
    const int left = centre.x - HandleSize / 2;
    const int top = centre.y - HandleSize / 2;
    return {left, top, left + HandleSize, top + HandleSize};
}

CCeRectTracker::Handle CCeRectTracker::HitTest(const CPoint& point) const {
    if (!m_resizable || m_rect.IsEmpty())
        return None;
    // Handles are tried in enum order and the first box holding the point wins, so on a tiny
    // rectangle where boxes overlap, TopLeft beats Top.
    for (int h = TopLeft; h < NrOfHandles; ++h) {
        const CRect box = HandleRect(static_cast<Handle>(h));
        if (point.x >= box.left && point.x < box.right && point.y >= box.top &&
            point.y < box.bottom)
            return static_cast<Handle>(h);
    }
    return None;
}

CRect CCeRectTracker::PaintedRect() const {
    if (m_rect.IsEmpty())
        return {};
    // One pixel beyond half a handle, so a handle centred on an edge lies inside the painted area.
    const int half = HandleSize / 2 + 1;
    return {m_rect.left - half, m_rect.top - half, m_rect.right + half, m_rect.bottom + half};
}

CRect CCeRectTracker::Resized(const CRect& start, Handle handle, int dx, int dy) {
    CRect rect = start;
    // Example: left 10 and right 30 with Left dragged by dx 25 gives left 29, leaving one pixel.
    if (MovesLeft(handle))
        rect.left = std::min(start.left + dx, start.right - 1);
    if (MovesRight(handle))
        rect.right = std::max(start.right + dx, start.left + 1);
    if (MovesTop(handle))
        rect.top = std::min(start.top + dy, start.bottom - 1);
    if (MovesBottom(handle))
        rect.bottom = std::max(start.bottom + dy, start.top + 1);
    return rect;
}

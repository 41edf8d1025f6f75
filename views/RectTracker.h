#pragma once

#include "Point.h"
#include "Rect.h"

// The rectangle drawn around the selection on the canvas, with eight square handles on its
// corners and edge middles. Dragging a handle resizes a single selected widget; the rest of
// the canvas moves widgets by drag and drop. Canvas pixels throughout.
class CCeRectTracker {
public:
    static constexpr int HandleSize = 8;
    // Clockwise from the top-left corner.
    enum Handle {
        None = -1,
        TopLeft,
        Top,
        TopRight,
        Right,
        BottomRight,
        Bottom,
        BottomLeft,
        Left,
        NrOfHandles
    };

    void SetRect(const CRect& rect) { m_rect = rect; }
    const CRect& GetRect() const { return m_rect; }
    // Handles are shown and work only for what can be resized.
    void SetResizable(bool resizable) { m_resizable = resizable; }
    bool IsResizable() const { return m_resizable; }
    void Clear() { *this = CCeRectTracker(); }

    // The handle centred on its corner or edge middle.
    CRect HandleRect(Handle handle) const;
    // The handle under a point; None outside every handle or when nothing can be resized.
    Handle HitTest(const CPoint& point) const;
    // The area the tracker paints: the rectangle with its handles.
    CRect PaintedRect() const;

    // The rectangle after the handle moved by (dx, dy): the edges the handle holds follow,
    // the others stay; an edge never passes the opposite one (at least one pixel remains).
    static CRect Resized(const CRect& start, Handle handle, int dx, int dy);
    // The corner or edge middle a handle holds.
    static CPoint AnchorPoint(const CRect& rect, Handle handle);

private:
    CRect m_rect;
    bool m_resizable = false;
};

#pragma once

#include "Point.h"
#include "Rect.h"

#include <ostream>

// Readable failures for the canvas's points and rectangles.
inline std::ostream& operator<<(std::ostream& out, const CRect& r) {
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline std::ostream& operator<<(std::ostream& out, const CPoint& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}

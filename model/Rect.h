#pragma once

#include <algorithm>
#include <cstdint>

// A rectangle with exclusive right and bottom edges. A rectangle with no area is empty and
// contributes nothing to a union.
struct CRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    std::int32_t Width() const { return right - left; }
    std::int32_t Height() const { return bottom - top; }

    // The smallest rectangle holding both; empty operands are ignored.
    CRect United(const CRect& other) const {
        if (other.IsEmpty())
            return IsEmpty() ? CRect{} : *this;
        if (IsEmpty())
            return other;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    bool operator==(const CRect&) const = default;
};

#pragma once

#include <cstdint>

// A position (x, y) in pixels relative to the page, x first.
struct CPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const CPoint&) const = default;
};

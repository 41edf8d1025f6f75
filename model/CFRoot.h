#pragma once

#include <array>
#include <cstdint>

// Four words of the configuration root; kept and copied, never read or changed.
struct CCFRoot {
    std::array<std::uint32_t, 4> words{0, 0, 0, 0};
};

#pragma once

#include <cstdint>

// A colour: red in the lowest byte, green in the next, blue in the third.
using ColorRef = std::uint32_t;

constexpr ColorRef MakeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return ColorRef(red) | (ColorRef(green) << 8) | (ColorRef(blue) << 16);
}
constexpr std::uint8_t RedOf(ColorRef color) {
    return std::uint8_t(color & 0xFF);
}
constexpr std::uint8_t GreenOf(ColorRef color) {
    return std::uint8_t((color >> 8) & 0xFF);
}
constexpr std::uint8_t BlueOf(ColorRef color) {
    return std::uint8_t((color >> 16) & 0xFF);
}

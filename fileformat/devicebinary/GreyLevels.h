#pragma once

#include "Color.h"

#include <QImage>
#include <cstdint>
#include <vector>

// The remote's screen shows 16 grey levels: level n is red, green and blue n * 0x11, from 0
// (black) to 15 (white). Colours and pictures go into the device binary as levels: the
// brightness of a colour (Rec. 601 weights 299, 587 and 114 per mille, rounded) is taken to
// the nearest level, so a colour that already is one of the 16 greys keeps its level exactly.
class CGreyLevels {
public:
    static std::uint8_t Level(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    static std::uint8_t Level(ColorRef color) {
        return Level(RedOf(color), GreenOf(color), BlueOf(color));
    }
    // The grey of a level; levels above 15 are taken as 15.
    static ColorRef Colour(std::uint8_t level);

    // The bytes of one row of a picture at 4 bits per pixel: the left pixel of each byte in its
    // high nibble, an odd width leaving the last low nibble 0.
    static std::size_t RowBytes(int width) { return (static_cast<std::size_t>(width) + 1) / 2; }
    // A picture as levels, rows top to bottom.
    static std::vector<std::uint8_t> Pack(const QImage& image);
    // The picture of packed levels (its size must be height rows of RowBytes(width)), in
    // 24-bit RGB.
    static QImage Unpack(int width, int height, const std::vector<std::uint8_t>& pixels);
};

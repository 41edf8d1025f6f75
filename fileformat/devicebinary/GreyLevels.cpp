/*
 * Maps colours and pictures to and from the remote's 16 grey levels: Level and Colour convert one
 * colour, and Pack and Unpack convert whole pictures at two pixels per byte. Because the weights
 * sum to 1000, a grey of level n unpacked to n * 0x11 packs back to n. So packing an Unpack result
 * gives the original bytes whenever their padding nibbles are 0.
 */
#include "GreyLevels.h"

#include <algorithm>

std::uint8_t CGreyLevels::Level(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // The weights sum to 1000 and the +500 rounds, so brightness stays within 0–255. Example: pure
    // red 255 gives 76745 / 1000 = 76, and (76 + 8) / 17 = 4; white gives 263 / 17 = 15, so the
    // level never exceeds 15.
    const unsigned brightness = (299u * red + 587u * green + 114u * blue + 500u) / 1000u;
    // Levels are 17 apart: the nearest one.
    return static_cast<std::uint8_t>((brightness + 8u) / 17u);
}

ColorRef CGreyLevels::Colour(std::uint8_t level) {
    const auto grey = static_cast<std::uint8_t>(std::min<unsigned>(level, 15u) * 0x11u);
    return MakeColor(grey, grey, grey);
}

std::vector<std::uint8_t> CGreyLevels::Pack(const QImage& image) {
    const QImage rgb = image.format() == QImage::Format_RGB888
                           ? image
                           : image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const std::size_t rowBytes = RowBytes(width);
    std::vector<std::uint8_t> packed(rowBytes * static_cast<std::size_t>(rgb.height()), 0);
    for (int y = 0; y < rgb.height(); ++y) {
        const std::uint8_t* line = rgb.constScanLine(y);
        std::uint8_t* out = packed.data() + rowBytes * static_cast<std::size_t>(y);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* pixel = line + 3 * x;
            const std::uint8_t level = Level(pixel[0], pixel[1], pixel[2]);
            // Even x fills the high nibble and odd x the low one, so x = 3 goes to the low nibble
            // of byte 1. The row starts at zero, which is what makes OR-ing work.
            out[x / 2] |= static_cast<std::uint8_t>(x % 2 ? level : level << 4);
        }
    }
    return packed;
}

QImage CGreyLevels::Unpack(int width, int height, const std::vector<std::uint8_t>& pixels) {
    QImage image(width, height, QImage::Format_RGB888);
    const std::size_t rowBytes = RowBytes(width);
    // A failed image allocation, or pixels not exactly height rows of RowBytes(width), gives a
    // null QImage.
    if (image.isNull() || pixels.size() != rowBytes * static_cast<std::size_t>(height))
        return {};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = pixels.data() + rowBytes * static_cast<std::size_t>(y);
        std::uint8_t* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // The nibble is scaled by 0x11, so level 10 becomes grey 170 in all three channels.
            const std::uint8_t level = x % 2 ? in[x / 2] & 0x0F : in[x / 2] >> 4;
            std::fill_n(line + 3 * x, 3, static_cast<std::uint8_t>(level * 0x11));
        }
    }
    return image;
}

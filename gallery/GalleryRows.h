#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The rows of the gallery tables as the record sets read and write them. Texts are Latin-1.

// Groups of GRP_CAT: which tab a category belongs to.
enum class GalleryGroup : std::int32_t { Bitmaps = 0, Buttons = 1 };

struct GalleryCategoryRow {
    std::int32_t id = -1;
    std::string name;
    bool operator==(const GalleryCategoryRow&) const = default;
};

struct GalleryBitmapRow {
    std::int32_t id = -1;
    std::string fileName; // a plain name in the bitmaps folder
    bool operator==(const GalleryBitmapRow&) const = default;
};

// One button; the arrays are indexed by state: 0 active released, 1 active pressed,
// 2 inactive released, 3 inactive pressed. A bitmap reference is a BMP_ID or -1.
struct GalleryButtonRow {
    std::int32_t id = -1;
    std::string label;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t fontSize = 0;
    std::int32_t gid = -1;
    std::int32_t functionId = -1;
    std::array<std::int32_t, 4> textColors{};
    std::array<std::int32_t, 4> backColors{};
    std::array<std::int32_t, 4> bitmaps{-1, -1, -1, -1};
    bool operator==(const GalleryButtonRow&) const = default;
};

// One action of a button with the bytes of its IR code (learned codes only).
struct GalleryActionRow {
    std::int32_t id = -1;
    std::int32_t type = 0;
    std::int32_t orderNr = 0;
    std::int32_t irCodeType = 0;
    std::int32_t durationType = 0;
    std::int32_t frequency = 0;
    double duration = 0;
    double volume = 0;
    std::vector<std::uint8_t> code;
    bool operator==(const GalleryActionRow&) const = default;
};

#pragma once

#include <cstddef>
#include <cstdint>

// Bounds on what a configuration document (or a configuration JSON) may make the editor
// allocate. A small hostile file could otherwise ask for gigabytes: a 1 kB run-length encoded
// picture unpacks to 4096 x 4096 pixels, and a Code element of blank-separated bytes splits
// into a list many times its size. Real configurations stay far below them: the remote's
// screen is 240 x 320 pixels, and a configuration has at most some thousands of pictures,
// nearly all of them buttons and icons. A file over a limit is refused, naming the limit.
class CZcfLimits {
public:
    // The pixels of all pictures of one file, counted as their headers declare them before
    // they are unpacked: 64 Mi pixels, some 870 full screens.
    static constexpr std::int64_t MaxPixels = std::int64_t(64) << 20;
    // The bytes of one IR code, as the device binary holds them.
    static constexpr std::size_t MaxCodeLength = 0xFFFF;
    // The configuration document's text: 256 MiB. The largest configuration the benchmarks
    // make (50 devices of 10 pages of 40 buttons) is 33 MB.
    static constexpr std::size_t MaxDocumentBytes = std::size_t(256) << 20;
    // The elements and attributes of the document, counted by their '<' and '=' before it is
    // parsed: each costs the parser some 40 to 64 bytes, so a document of nothing but tiny
    // elements, which packs a thousandfold, would otherwise take gigabytes. 8 Mi is about
    // three times the benchmarks' largest configuration.
    static constexpr std::size_t MaxDocumentItems = std::size_t(8) << 20;
};

#pragma once

#include "DeviceBinaryContent.h"

#include <cstddef>
#include <cstdint>
#include <map>

class CByteCursor;

// Reads the bytes of a device binary into its content, refusing with CDeviceBinaryError
// whatever does not follow the layout: a file too short, another magic or major version, a
// length or CRC-32 that does not match, a section directory whose sections do not lie end to
// end inside the file, a missing or repeated section, counts beyond the limits or beyond what
// the bytes can hold, unknown kinds and flags, pictures whose compressed pixels do not unpack
// to exactly their size. It never reads outside the bytes it is given; how the records refer
// to each other is checked by CDeviceBinaryValidator.
class CDeviceBinaryDecoder {
public:
    static CDeviceBinaryContent Decode(const std::uint8_t* data, std::size_t size);

private:
    struct Span {
        const std::uint8_t* data = nullptr;
        std::size_t size = 0;
    };

    static void CheckFrame(const std::uint8_t* data, std::size_t size);
    static std::map<std::uint32_t, Span> ReadDirectory(const std::uint8_t* data, std::size_t size);

    static void Strings(CByteCursor& in, CDeviceBinaryContent& content);
    static void Bitmaps(CByteCursor& in, CDeviceBinaryContent& content);
    // What a picture declares ahead of its pixels, and where its compressed pixels lie.
    struct PictureHeader {
        std::uint16_t width = 0;
        std::uint16_t height = 0;
        std::size_t pixelBytes = 0;
        std::uint32_t streamLength = 0;
        const std::uint8_t* stream = nullptr;
    };
    static PictureHeader ReadPictureHeader(CByteCursor& in);
    // Refusals name the section through in.
    static CDeviceBinaryContent::Bitmap Unpack(const CByteCursor& in, const PictureHeader& header);
    static void Actions(CByteCursor& in, CDeviceBinaryContent& content);
    static CDeviceBinaryContent::Action Action(CByteCursor& in);
    static void Lists(CByteCursor& in, CDeviceBinaryContent& content);
    static void Items(CByteCursor& in, CDeviceBinaryContent& content);
    static CDeviceBinaryContent::Item Item(CByteCursor& in);
    static void Frames(CByteCursor& in, CDeviceBinaryContent& content);
    static void Keys(CByteCursor& in, CDeviceBinaryContent& content);
    static void Pages(CByteCursor& in, CDeviceBinaryContent& content);
    static void Modules(CByteCursor& in, CDeviceBinaryContent& content);
    static void Settings(CByteCursor& in, CDeviceBinaryContent& content);
    static void Roots(CByteCursor& in, CDeviceBinaryContent& content);
};

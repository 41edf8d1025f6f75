#pragma once

#include "DeviceBinaryContent.h"

#include <cstdint>
#include <vector>

class CByteSink;

// Writes the content of a device binary as the file's bytes: header, section directory, the
// eleven sections, and the CRC-32 over everything before it. Pictures are compressed with
// zlib. Only what cannot be represented is refused (a string longer than 255 bytes, a
// count too large for its field), with CDeviceBinaryError; whether the references hold is
// the reader's business, so tests can also write damaged content.
class CDeviceBinaryEncoder {
public:
    static std::vector<std::uint8_t> Encode(const CDeviceBinaryContent& content);

private:
    static void Strings(const CDeviceBinaryContent& content, CByteSink& out);
    static void Bitmaps(const CDeviceBinaryContent& content, CByteSink& out);
    static void Actions(const CDeviceBinaryContent& content, CByteSink& out);
    static void Action(const CDeviceBinaryContent::Action& action, CByteSink& out);
    static void Lists(const CDeviceBinaryContent& content, CByteSink& out);
    static void Items(const CDeviceBinaryContent& content, CByteSink& out);
    static void Item(const CDeviceBinaryContent::Item& item, CByteSink& out);
    static void Frames(const CDeviceBinaryContent& content, CByteSink& out);
    static void Keys(const CDeviceBinaryContent& content, CByteSink& out);
    static void Pages(const CDeviceBinaryContent& content, CByteSink& out);
    static void Modules(const CDeviceBinaryContent& content, CByteSink& out);
    static void Settings(const CDeviceBinaryContent& content, CByteSink& out);
    static void Roots(const CDeviceBinaryContent& content, CByteSink& out);
};

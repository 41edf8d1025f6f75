/*
 * Formats the remote's error texts and packs integers into payloads little-endian, lowest byte
 * first, with readers that undo the packing.
 */
#include "LinkProtocol.h"

#include <cstdio>

std::string CLinkProtocol::ErrorText(int code, std::string_view message) {
    char digits[8];
    // code % 10000 keeps at most four digits, padded with zeros: 73 gives "0073", and 12345 gives
    // "2345".
    std::snprintf(digits, sizeof digits, "%04d", code % 10000);
    std::string text = std::string("Error ") + digits + " " + std::string(message);
    // Cutting to MaxText lets the text fit a 256-byte buffer with its terminator; the "Error dddd
    // " prefix takes only 11 bytes, so any cut falls in the message.
    if (text.size() > MaxText)
        text.resize(MaxText);
    return text;
}

void CLinkProtocol::PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    // 0x1234 is written as 0x34 then 0x12, and GetU16 reads it back the same way.
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void CLinkProtocol::PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint16_t CLinkProtocol::GetU16(const std::uint8_t* in) {
    return static_cast<std::uint16_t>(in[0] | in[1] << 8);
}

std::uint32_t CLinkProtocol::GetU32(const std::uint8_t* in) {
    return std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 | std::uint32_t(in[2]) << 16 |
           std::uint32_t(in[3]) << 24;
}

std::vector<std::uint8_t> CLinkProtocol::Bytes(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string CLinkProtocol::Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

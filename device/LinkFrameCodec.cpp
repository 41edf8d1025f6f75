/*
 * Serialises a frame by appending to a caller's buffer, so several frames can be written one after
 * another; Encode does the same into a fresh vector.
 */
#include "LinkFrameCodec.h"

#include "Crc32Mpeg2.h"
#include "LinkProtocol.h"

#include <algorithm>

void CLinkFrameCodec::Append(const CLinkFrame& frame, std::vector<std::uint8_t>& out) {
    const std::size_t size = std::min(frame.payload.size(), CLinkProtocol::MaxPayload);
    const std::size_t start = out.size();
    out.reserve(start + CLinkProtocol::Overhead + size);
    out.push_back(CLinkProtocol::Sync1);
    out.push_back(CLinkProtocol::Sync2);
    out.push_back(frame.type);
    out.push_back(frame.sequence);
    CLinkProtocol::PutU16(out, static_cast<std::uint16_t>(size));
    // The CRC-8 starts past this frame's two sync bytes, which is why the offset is taken from
    // start and not from the buffer's beginning.
    out.push_back(HeaderCheck(out.data() + start + 2, 4));
    out.insert(out.end(), frame.payload.begin(), frame.payload.begin() + std::ptrdiff_t(size));
    // covered runs from the type byte to the payload end, header check included: 5 + 10 = 15 bytes
    // for a 10-byte payload.
    const std::size_t covered = out.size() - start - 2;
    CLinkProtocol::PutU32(out, CCrc32Mpeg2::Compute(out.data() + start + 2, covered));
}

std::vector<std::uint8_t> CLinkFrameCodec::Encode(const CLinkFrame& frame) {
    std::vector<std::uint8_t> out;
    Append(frame, out);
    return out;
}

std::uint8_t CLinkFrameCodec::HeaderCheck(const std::uint8_t* bytes, std::size_t size) {
    std::uint8_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint8_t>(crc & 0x80 ? (crc << 1) ^ 0x07 : crc << 1);
    }
    return crc;
}

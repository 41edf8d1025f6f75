#pragma once

#include "LinkFrame.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Writes frames of the device link: sync bytes, type, sequence, payload length, a CRC-8 of
// those four header bytes (so that a damaged length is refused before any payload is
// awaited), the payload, and a CRC-32/MPEG-2 over type to payload end.
class CLinkFrameCodec {
public:
    // Appends the frame's bytes; a payload beyond CLinkProtocol::MaxPayload is a caller's
    // bug and is cut to the limit rather than written unreadable.
    static void Append(const CLinkFrame& frame, std::vector<std::uint8_t>& out);
    static std::vector<std::uint8_t> Encode(const CLinkFrame& frame);

    // CRC-8 (polynomial 0x07, initial 0) of the header bytes after the sync bytes.
    static std::uint8_t HeaderCheck(const std::uint8_t* bytes, std::size_t size);
};

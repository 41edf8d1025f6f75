#pragma once

#include "IrCode.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The SIF byte form of an IR code: what the remote stores, sends and hands back after
// learning. Little-endian throughout:
//
//   offset  size  field
//   0       1     magic 0x53 ('S')
//   1       1     layout version, 1
//   2       2     format word
//   4       2     carrier word
//   6       2     pairs sent once
//   8       2     pairs repeated
//   10      2n    the n = 2 x (once + repeat) data words
//   10+2n   4     CRC-32/MPEG-2 of every byte before it
//
// A SIF is accepted only when its length is exactly 14 + 2n, the checksum matches and its
// words form a valid IR code (CIrCode), so every accepted SIF gives a valid text and the
// canonical text of a code comes back unchanged through Encode and Decode.
class CSifCodec {
public:
    static constexpr std::uint8_t Magic = 0x53;
    static constexpr std::uint8_t Version = 1;
    static constexpr std::size_t HeaderSize = 10;
    static constexpr std::size_t ChecksumSize = 4;

    static std::vector<std::uint8_t> Encode(const CIrCode& code);
    // The code, or nothing when the bytes are not a valid SIF; fault then says why.
    static std::optional<CIrCode> Decode(std::span<const std::uint8_t> bytes,
                                         std::string* fault = nullptr);

private:
    static std::string LayoutFault(std::span<const std::uint8_t> bytes);
    static std::uint16_t ReadWord(std::span<const std::uint8_t> bytes, std::size_t offset);
    static std::uint32_t ReadChecksum(std::span<const std::uint8_t> bytes, std::size_t offset);
};

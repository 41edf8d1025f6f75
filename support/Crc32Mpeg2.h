#pragma once

#include <cstddef>
#include <cstdint>

// CRC-32/MPEG-2: polynomial 0x04C11DB7, most significant bit first, initial value
// 0xFFFFFFFF, no reflection and no final inversion. "abc" gives 0x9B73448C and an empty
// input 0xFFFFFFFF. Table driven: crc = (crc << 8) ^ table[(crc >> 24) ^ byte].
class CCrc32Mpeg2 {
public:
    static constexpr std::uint32_t Initial = 0xFFFFFFFFu;

    // Continues a running checksum over more bytes.
    static std::uint32_t Update(std::uint32_t crc, const void* data, std::size_t size);
    static std::uint32_t Compute(const void* data, std::size_t size) {
        return Update(Initial, data, size);
    }
};

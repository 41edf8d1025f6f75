#include "Crc32Mpeg2.h"

#include <array>

namespace {

constexpr std::uint32_t Polynomial = 0x04C11DB7u;

// Entry i is the remainder of i placed in the top byte, shifted out bit by bit.
constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        std::uint32_t crc = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ Polynomial : crc << 1;
        table[i] = crc;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> Table = MakeTable();

static_assert(Table[1] == Polynomial, "a lone top bit leaves the polynomial");

} // namespace

std::uint32_t CCrc32Mpeg2::Update(std::uint32_t crc, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        crc = (crc << 8) ^ Table[(crc >> 24) ^ bytes[i]];
    return crc;
}

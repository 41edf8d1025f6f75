/*
 * Appends each integer least significant byte first onto the end of the buffer. PatchU32 instead
 * rewrites four bytes already in place, and through vector::at it throws std::out_of_range when
 * any of them lies past the end.
 */
#include "ByteSink.h"

void CByteSink::U16(std::uint16_t value) {
    m_bytes.push_back(static_cast<std::uint8_t>(value));
    m_bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void CByteSink::U32(std::uint32_t value) {
    // Example: U32(0x01020304) appends 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void CByteSink::Bytes(const std::uint8_t* data, std::size_t size) {
    m_bytes.insert(m_bytes.end(), data, data + size);
}

void CByteSink::Bytes(const std::string& text) {
    Bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void CByteSink::PatchU32(std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        m_bytes.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
}

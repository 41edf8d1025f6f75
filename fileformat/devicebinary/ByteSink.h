/*
 * Builds a growing byte buffer from little-endian integers, raw bytes and the bytes of strings.
 * Taking Size before writing a placeholder lets PatchU32 fill that placeholder in later. Take
 * hands the bytes out and leaves the sink's buffer moved-from.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Appends little-endian values to a byte buffer.
class CByteSink {
public:
    void U8(std::uint8_t value) { m_bytes.push_back(value); }
    void U16(std::uint16_t value);
    void U32(std::uint32_t value);
    // Signed values are written as their two's-complement bit pattern, so -2 becomes FE FF.
    void I16(std::int16_t value) { U16(static_cast<std::uint16_t>(value)); }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void Bytes(const std::uint8_t* data, std::size_t size);
    void Bytes(const std::vector<std::uint8_t>& data) { Bytes(data.data(), data.size()); }
    void Bytes(const std::string& text);
    // Overwrites four bytes written before.
    void PatchU32(std::size_t at, std::uint32_t value);

    std::size_t Size() const { return m_bytes.size(); }
    const std::vector<std::uint8_t>& Data() const { return m_bytes; }
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

// Reads little-endian values from a bounded span of bytes, one after another. Reading past
// the end fails naming the span ("section ITEM: cut short at byte 40"), by throwing the
// reader's own error, so a damaged file can never make a reader look outside its bytes.
class CByteCursor {
public:
    // Throws the reader's error with the message; never returns.
    using Failure = void (*)(const std::string& message);

    CByteCursor(const std::uint8_t* data, std::size_t size, std::string name, Failure fail)
        : m_data(data), m_size(size), m_name(std::move(name)), m_fail(fail) {}

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    // The next `count` bytes, skipped over.
    const std::uint8_t* Bytes(std::size_t count);

    std::size_t Position() const { return m_pos; }
    std::size_t Remaining() const { return m_size - m_pos; }
    // A count read from the file, checked against the limit of its kind and against what the
    // rest of the span can hold when every element takes at least minimumSize bytes, before
    // anything is allocated for them. `where` names the record the count belongs to.
    std::size_t Count(std::size_t count, std::size_t minimumSize, std::size_t limit,
                      const std::string& what, const std::string& where = {}) const;
    // Fails unless every byte was read.
    void ExpectEnd() const;
    // Fails with the span's name in front of the reason.
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    const std::uint8_t* Take(std::size_t count);

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    std::string m_name;
    Failure m_fail;
};

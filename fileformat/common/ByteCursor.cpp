/*
 * Reads little-endian fields from a bounded span: every read goes through Take, which checks the
 * length against what is left before moving the position, and every failure goes through Fail,
 * which puts the span's name in front of the message and hands it to the reader's throwing
 * callback.
 */
#include "ByteCursor.h"

#include <cstdlib>

const std::uint8_t* CByteCursor::Take(std::size_t count) {
    // Comparing with Remaining rather than adding count to m_pos means a huge count cannot wrap
    // around and slip past the check.
    if (count > Remaining())
        Fail("cut short at byte " + std::to_string(m_pos) + " (" + std::to_string(count) +
             " more bytes needed, " + std::to_string(Remaining()) + " left)");
    const std::uint8_t* at = m_data + m_pos;
    m_pos += count;
    return at;
}

std::uint8_t CByteCursor::U8() {
    return *Take(1);
}

std::uint16_t CByteCursor::U16() {
    const std::uint8_t* b = Take(2);
    // Low byte first: the bytes 0x34, 0x12 give 0x1234.
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t CByteCursor::U32() {
    const std::uint8_t* b = Take(4);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

const std::uint8_t* CByteCursor::Bytes(std::size_t count) {
    return Take(count);
}

std::size_t CByteCursor::Count(std::size_t count, std::size_t minimumSize, std::size_t limit,
                               const std::string& what, const std::string& where) const {
    const std::string counted =
        (where.empty() ? "" : where + ": ") + std::to_string(count) + " " + what;
    if (count > limit)
        Fail(counted + " (at most " + std::to_string(limit) + " allowed)");
    // Dividing instead of multiplying count by minimumSize cannot overflow: with 40 bytes left and
    // 12-byte elements, a count of 3 passes and 4 fails. A minimumSize of zero skips this test.
    if (minimumSize != 0 && count > Remaining() / minimumSize)
        Fail(counted + " cannot fit in the " + std::to_string(Remaining()) + " bytes left");
    return count;
}

void CByteCursor::ExpectEnd() const {
    if (Remaining() != 0)
        Fail(std::to_string(Remaining()) + " unexpected bytes at the end");
}

void CByteCursor::Fail(const std::string& reason) const {
    m_fail(m_name + ": " + reason);
    std::abort(); // a failure that returned would read past the span
}

#include "TextBuffer.h"

#include <algorithm>

// Doubling keeps the copies of a growing section linear in its final size.
void CTextBuffer::Grow(std::size_t length) {
    constexpr std::size_t Smallest = 256;
    const std::size_t capacity = std::max({m_capacity * 2, m_size + length, Smallest});
    // Not value-initialised: only what is written is ever read.
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    if (m_size)
        std::memcpy(data.get(), m_data.get(), m_size);
    m_data = std::move(data);
    m_capacity = capacity;
}

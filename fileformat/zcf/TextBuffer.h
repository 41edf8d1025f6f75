#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

// A growing text a save writes its document into. A large configuration appends some million
// short tags, references and numbers; a string's append is a library call and a copy call
// each time, which cost a third of writing the document. Here a literal is copied with its
// length known at compile time, so the compiler writes it with a few stores, and a writer may
// format straight into the room it asked for. Clearing keeps the storage for the next save.
class CTextBuffer {
public:
    CTextBuffer() = default;
    CTextBuffer(const CTextBuffer&) = delete;
    CTextBuffer& operator=(const CTextBuffer&) = delete;
    // A buffer moved from is empty and may be used again.
    CTextBuffer(CTextBuffer&& other) noexcept { *this = std::move(other); }
    CTextBuffer& operator=(CTextBuffer&& other) noexcept {
        m_data = std::move(other.m_data);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
        return *this;
    }
    ~CTextBuffer() = default;

    // A literal: its terminating zero is not appended.
    template <std::size_t N> CTextBuffer& operator+=(const char (&text)[N]) {
        if constexpr (N > 1) {
            std::memcpy(Room(N - 1), text, N - 1);
            m_size += N - 1;
        }
        return *this;
    }
    // The text must not lie in this buffer: growing would move it.
    CTextBuffer& operator+=(std::string_view text) {
        if (!text.empty()) {
            std::memcpy(Room(text.size()), text.data(), text.size());
            m_size += text.size();
        }
        return *this;
    }
    CTextBuffer& operator+=(char c) {
        *Room(1) = c;
        ++m_size;
        return *this;
    }

    // Where at least length more characters may be written; Commit then says how many were.
    char* Room(std::size_t length) {
        if (m_capacity - m_size < length)
            Grow(length);
        return m_data.get() + m_size;
    }
    void Commit(std::size_t length) { m_size += length; }

    // Takes back what was appended after the first size characters.
    void Truncate(std::size_t size) {
        if (size < m_size)
            m_size = size;
    }
    void Clear() { m_size = 0; }

    std::size_t Size() const { return m_size; }
    std::string_view View() const { return {m_data.get(), m_size}; }

private:
    void Grow(std::size_t length);

    std::unique_ptr<char[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

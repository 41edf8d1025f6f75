#pragma once

#include <cstddef>

// The size of the next transfer chunk on a line that may lose bytes. A chunk that was lost is
// sent again at half its size, down to a floor, so that it fits between two losses even on a
// poor line; a run of chunks that got through doubles it again, up to the full size, so that
// a clean line soon carries full chunks with their small framing cost.
class CChunkSizer {
public:
    CChunkSizer(std::size_t full, std::size_t floor) : m_full(full), m_floor(floor), m_size(full) {}

    std::size_t Size() const { return m_size; }
    void Lost();
    void Delivered();

private:
    // Chunks in a row that must get through before the size doubles.
    static constexpr int GrowAfter = 4;

    std::size_t m_full;
    std::size_t m_floor;
    std::size_t m_size;
    int m_delivered = 0;
};

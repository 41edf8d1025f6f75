/*
 * Halves the size per loss and doubles it after four straight deliveries, within floor and full.
 */
#include "ChunkSizer.h"

#include <algorithm>

void CChunkSizer::Lost() {
    m_size = std::max(m_floor, m_size / 2);
    m_delivered = 0;
}

void CChunkSizer::Delivered() {
    if (m_size >= m_full || ++m_delivered < GrowAfter)
        return;
    m_size = std::min(m_full, m_size * 2);
    m_delivered = 0;
}

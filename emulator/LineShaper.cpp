/*
 * Each direction paces its bytes on its own clock. Damage then applies one shared counter to drop,
 * corrupt or cut them.
 */
#include "LineShaper.h"

#include <thread>

void CLineShaper::Damage(std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> kept;
    kept.reserve(bytes.size());
    for (std::uint8_t byte : bytes) {
        ++m_count;
        // The count includes dropped bytes. Once it passes the limit, this byte and the rest of
        // the batch are discarded, and so is every later byte.
        if (m_options.disconnectAfter && m_count > m_options.disconnectAfter) {
            m_cut = true;
            break;
        }
        if (m_options.dropEvery && m_count % m_options.dropEvery == 0)
            continue;
        if (m_options.corruptEvery && m_count % m_options.corruptEvery == 0)
            byte ^= 0x5A;
        kept.push_back(byte);
    }
    bytes.swap(kept);
}

void CLineShaper::Pace(Clock::time_point& next, std::size_t bytes) const {
    if (m_options.baud <= 0)
        return;
    const auto now = Clock::now();
    if (next < now)
        next = now;
    // At ten bits per byte, 96 bytes at 9600 baud wait 100 ms. An idle line restarts from now
    // rather than banking the unused time.
    next += std::chrono::nanoseconds(std::int64_t(bytes) * 10 * 1000000000 / m_options.baud);
    std::this_thread::sleep_until(next);
}

bool CLineShaper::Incoming(std::vector<std::uint8_t>& bytes) {
    Pace(m_nextIn, bytes.size());
    Damage(bytes);
    return !m_cut;
}

bool CLineShaper::Outgoing(std::vector<std::uint8_t>& bytes) {
    Pace(m_nextOut, bytes.size());
    Damage(bytes);
    return !m_cut;
}

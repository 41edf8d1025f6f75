/*
 * Builds a bi-phase frame as half-bit levels. AddLevels and AddLevel append raw levels, AddBit
 * turns one bit into two opposite halves by the chosen phase, and AddBits feeds bits from high to
 * low. ToDurations then collapses equal runs into carrier-period durations.
 */
#include "HalfBitSequence.h"

#include <numeric>

void CHalfBitSequence::AddLevels(std::initializer_list<bool> levels) {
    m_levels.insert(m_levels.end(), levels);
}

void CHalfBitSequence::AddLevel(bool on, int halfBits) {
    m_levels.insert(m_levels.end(), static_cast<std::size_t>(halfBits), on);
}

void CHalfBitSequence::AddBit(bool one) {
    // The equality of the two bools picks the first half: with MarkFirst a 1 starts on and a 0
    // starts off, and with SpaceFirst both are reversed.
    const bool firstHalfOn = (m_onePhase == Phase::MarkFirst) == one;
    m_levels.push_back(firstHalfOn);
    m_levels.push_back(!firstHalfOn);
}

void CHalfBitSequence::AddBits(unsigned value, int count) {
    for (int bit = count - 1; bit >= 0; --bit)
        AddBit(((value >> bit) & 1u) != 0);
}

std::vector<std::uint32_t> CHalfBitSequence::ToDurations(std::uint32_t unitPeriods,
                                                         std::uint32_t framePeriods) const {
    std::vector<std::uint32_t> durations;
    std::size_t i = 0;
    // Skips leading off halves, so the first duration is always a burst.
    while (i < m_levels.size() && !m_levels[i])
        ++i;
    while (i < m_levels.size()) {
        std::size_t end = i;
        while (end < m_levels.size() && m_levels[end] == m_levels[i])
            ++end;
        durations.push_back(static_cast<std::uint32_t>(end - i) * unitPeriods);
        i = end;
    }
    if (durations.size() % 2 != 0)
        durations.push_back(0);
    const std::uint32_t sum = std::accumulate(durations.begin(), durations.end(), std::uint32_t{0});
    // For example, durations summing to 3000 with framePeriods 3840 add 840 to the last pause. An
    // empty frame stays empty.
    if (!durations.empty() && sum < framePeriods)
        durations.back() += framePeriods - sum;
    return durations;
}

#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

// A bi-phase frame as a sequence of half-bit levels (true = carrier on), turned into
// alternating on and off durations. RC5 and RC6 differ only in which half of a 1 carries
// the burst, so both protocols and the RC6 mode 6A generator build their frames here.
class CHalfBitSequence {
public:
    enum class Phase { MarkFirst, SpaceFirst }; // how a 1 bit is sent; a 0 is the reverse

    explicit CHalfBitSequence(Phase onePhase) : m_onePhase(onePhase) {}

    // Levels appended as given, e.g. a leader or a trailer of double length.
    void AddLevels(std::initializer_list<bool> levels);
    void AddLevel(bool on, int halfBits);
    void AddBit(bool one);
    // The lowest count bits of value, most significant first.
    void AddBits(unsigned value, int count);

    const std::vector<bool>& GetLevels() const { return m_levels; }

    // The frame as durations in carrier periods: leading off half-bits are dropped so the
    // frame opens with a burst, each maximal run of n equal half-bits gives n x unitPeriods,
    // a frame ending on a burst gets an off duration of 0 so the durations pair up, and the
    // last off duration is lengthened until the durations add up to framePeriods (a frame
    // already as long keeps its length).
    std::vector<std::uint32_t> ToDurations(std::uint32_t unitPeriods,
                                           std::uint32_t framePeriods) const;

private:
    Phase m_onePhase;
    std::vector<bool> m_levels;
};

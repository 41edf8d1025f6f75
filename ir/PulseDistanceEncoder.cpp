/*
 * Turns a timing row and its segments into on/off durations in microseconds for pulse-distance
 * protocols. Encode builds the full frame once, then picks what is sent while the key is held from
 * timing.repeat: the same frame, the frame rebuilt without lead-in, or the ditto mark. Append
 * keeps bursts at even indices and pauses at odd ones, so each frame part can be added without
 * tracking which comes next. PadToPeriod then stretches the final pause until the frame fills its
 * period.
 */
#include "PulseDistanceEncoder.h"

#include <numeric>

void CPulseDistanceEncoder::Append(std::vector<std::uint32_t>& durations, bool on,
                                   std::uint32_t us) {
    if (us == 0)
        return;
    // An odd size means the last entry sits at an even index, a burst; e.g. {9000, 4500} plus a
    // 563 pause merges to {9000, 5063}.
    const bool lastOn = durations.size() % 2 == 1;
    if (!durations.empty() && lastOn == on)
        durations.back() += us;
    else if (on || !durations.empty()) // a frame opens with a burst
        durations.push_back(us);
}

void CPulseDistanceEncoder::PadToPeriod(std::vector<std::uint32_t>& durations,
                                        std::uint32_t period) {
    const std::uint32_t length =
        std::accumulate(durations.begin(), durations.end(), std::uint32_t{0});
    // The shortfall becomes or joins the last pause, e.g. a 60000 us frame with period 108000
    // gains 48000 us off; period 0 adds nothing.
    if (length < period)
        Append(durations, false, period - length);
}

std::vector<std::uint32_t> CPulseDistanceEncoder::Frame(const Timing& timing,
                                                        const std::vector<Segment>& segments,
                                                        bool withLead) {
    std::vector<std::uint32_t> durations;
    for (const Segment& segment : segments) {
        if (withLead) {
            Append(durations, true, timing.leadMark);
            Append(durations, false, timing.leadSpace);
        }
        for (const Field& field : segment) {
            for (int i = 0; i < field.bits; ++i) {
                // For value 0b101 with 3 bits, least significant first sends bits 0, 1, 2 (1, 0,
                // 1); most significant first sends 2, 1, 0.
                const int bit = field.mostSignificantFirst ? field.bits - 1 - i : i;
                const bool one = ((field.value >> bit) & 1u) != 0;
                Append(durations, true, one ? timing.oneMark : timing.zeroMark);
                Append(durations, false, one ? timing.oneSpace : timing.zeroSpace);
            }
        }
        Append(durations, true, timing.trailerMark);
        Append(durations, false, timing.gap);
    }
    // Padding covers all segments together, not each one.
    PadToPeriod(durations, timing.framePeriod);
    return durations;
}

std::vector<std::uint32_t> CPulseDistanceEncoder::DittoFrame(const Timing& timing) {
    std::vector<std::uint32_t> durations;
    Append(durations, true, timing.leadMark);
    Append(durations, false, timing.dittoSpace);
    Append(durations, true, timing.trailerMark);
    PadToPeriod(durations, timing.framePeriod);
    return durations;
}

CPulseDistanceEncoder::Bursts CPulseDistanceEncoder::Encode(const Timing& timing,
                                                            const std::vector<Segment>& segments) {
    const std::vector<std::uint32_t> frame = Frame(timing, segments, true);
    switch (timing.repeat) {
    case Repeat::Frame: {
        std::vector<std::uint32_t> once;
        // With onceFrames 0 the once part is empty.
        for (int i = 0; i < timing.onceFrames; ++i)
            once.insert(once.end(), frame.begin(), frame.end());
        return {once, frame};
    }
    case Repeat::FrameWithoutLead:
        // The once part keeps its lead-in; only the held part drops it.
        return {frame, Frame(timing, segments, false)};
    case Repeat::Ditto:
        break;
    }
    return {frame, DittoFrame(timing)};
}

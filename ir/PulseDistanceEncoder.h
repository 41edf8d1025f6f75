#pragma once

#include <cstdint>
#include <vector>

// Frames of the protocols that send each bit as a burst followed by an off time, a 1 and a 0
// differing in the length of either (NEC, Sony, JVC, Samsung, Sharp, Kaseikyo...). One table
// row of timings describes a protocol; the scancode layouts give the fields.
//
// A frame is one or more segments (Sharp sends its message twice, the second inverted); each
// segment is the lead-in (when the protocol has one), its fields (each least significant bit
// first unless it says otherwise), the trailing burst and the gap. The frame then lasts at least
// the frame period.
class CPulseDistanceEncoder {
public:
    // What is sent while the key is held.
    enum class Repeat {
        Frame,            // the whole frame again
        FrameWithoutLead, // the frame again without its lead-in
        Ditto,            // a short repeat mark: lead-in burst, ditto off time, trailing burst
    };
    // Durations in microseconds; 0 where the protocol has no such part.
    struct Timing {
        std::uint32_t carrierHz = 0;
        std::uint32_t leadMark = 0, leadSpace = 0;
        std::uint32_t zeroMark = 0, zeroSpace = 0;
        std::uint32_t oneMark = 0, oneSpace = 0;
        std::uint32_t trailerMark = 0;
        std::uint32_t gap = 0;         // off time after each segment's trailing burst
        std::uint32_t framePeriod = 0; // from the start of a frame to the start of the next
        Repeat repeat = Repeat::Frame;
        std::uint32_t dittoSpace = 0;
        // Repeat::Frame: the frames sent at a key press before the held part, for receivers
        // that act only on a few frames in a row.
        int onceFrames = 0;
    };
    struct Field {
        std::uint64_t value;
        int bits;
        // Most protocols send a field's least significant bit first; a keymap's own timings
        // may say otherwise.
        bool mostSignificantFirst = false;
    };
    using Segment = std::vector<Field>;
    // Durations in microseconds, on and off in turn, each opening with a burst.
    struct Bursts {
        std::vector<std::uint32_t> once;
        std::vector<std::uint32_t> repeat;
    };

    static Bursts Encode(const Timing& timing, const std::vector<Segment>& segments);

private:
    static std::vector<std::uint32_t> Frame(const Timing& timing,
                                            const std::vector<Segment>& segments, bool withLead);
    static std::vector<std::uint32_t> DittoFrame(const Timing& timing);
    // Appends an on (even index) or off duration, merging it into the last one of its kind.
    static void Append(std::vector<std::uint32_t>& durations, bool on, std::uint32_t us);
    static void PadToPeriod(std::vector<std::uint32_t>& durations, std::uint32_t period);
};

#pragma once

#include <cstdint>
#include <vector>

class CIrCode;

// The burst timing of an IR code, for the emulator and the virtual remote: the carrier and
// two sequences of alternating on and off durations, both opening with a burst: the once-
// sequence sent at the key press and the repeat sequence sent again while the key is held.
//
// Raw codes give their words as they are, in periods of their carrier word
// (word x 0.241246 us each); an unmodulated raw code answers a carrier of 0 Hz but keeps the
// same period. The predefined forms are synthesised at the protocols' own 36 kHz, their whole
// frame in the repeat sequence:
//   RC5:  14 bits of 32 periods a half-bit, a 1 is off then on; frames start every 4096
//         periods. The off half of the start bit is not a burst, so the frame opens with the
//         burst of its second half, and the frame period runs from burst to burst.
//   RC5x: 20 bits as RC5, with 4 off half-bits between the system and the command bits.
//   RC6 mode 0: 16 periods a unit, leader 6 units on and 2 off, start bit 1, mode 000, a
//         trailer bit of double length carrying the toggle, 8 system and 8 command bits,
//         a 1 is on then off; frames start every 3840 periods.
// The last off duration of a frame is lengthened to fill the frame period.
class CIrTiming {
public:
    static constexpr double RawPeriodUnitUs = 0.241246;
    static constexpr std::uint32_t ProtocolCarrierHz = 36000;
    static constexpr std::uint32_t Rc5HalfBitPeriods = 32;
    static constexpr std::uint32_t Rc5FramePeriods = 4096;
    static constexpr int Rc5xGapHalfBits = 4;
    static constexpr std::uint32_t Rc6UnitPeriods = 16;
    static constexpr std::uint32_t Rc6FramePeriods = 3840;

    // toggle is the value of the toggle (trailer) bit of RC5, RC5x and RC6; raw codes ignore it.
    static CIrTiming FromCode(const CIrCode& code, bool toggle = false);

    // The carrier in Hz (rounded), 0 for an unmodulated code.
    std::uint32_t GetCarrierHz() const { return m_carrierHz; }
    // The length of one period in microseconds.
    double GetPeriodUs() const { return m_periodUs; }
    // Durations in carrier periods.
    const std::vector<std::uint32_t>& GetOncePeriods() const { return m_once; }
    const std::vector<std::uint32_t>& GetRepeatPeriods() const { return m_repeat; }
    // Durations in whole microseconds. Each edge is rounded from its exact time, so the
    // durations add up to the rounded length of the whole sequence.
    std::vector<std::uint32_t> GetOnceMicroseconds() const { return ToMicroseconds(m_once); }
    std::vector<std::uint32_t> GetRepeatMicroseconds() const { return ToMicroseconds(m_repeat); }

private:
    CIrTiming() = default;

    static CIrTiming FromRaw(const CIrCode& code);
    static std::vector<std::uint32_t> Rc5Frame(const CIrCode& code, bool toggle);
    static std::vector<std::uint32_t> Rc6Frame(const CIrCode& code, bool toggle);
    std::vector<std::uint32_t> ToMicroseconds(const std::vector<std::uint32_t>& periods) const;

    std::uint32_t m_carrierHz = 0;
    double m_periodUs = 0;
    std::vector<std::uint32_t> m_once;
    std::vector<std::uint32_t> m_repeat;
};

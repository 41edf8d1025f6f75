/*
 * Turns a CIrCode into carrier periods and durations. Raw codes copy their once and repeat words,
 * with a period derived from the carrier word. RC5, RC5x and RC6 mode 0 are built bit by bit in a
 * CHalfBitSequence at 36 kHz and fill only the repeat sequence. ToMicroseconds then converts
 * either sequence using the stored period.
 */
#include "IrTiming.h"

#include "HalfBitSequence.h"
#include "IrCode.h"

#include <cmath>

CIrTiming CIrTiming::FromRaw(const CIrCode& code) {
    CIrTiming timing;
    timing.m_periodUs = code.GetCarrierWord() * RawPeriodUnitUs;
    if (code.GetFormat() == CIrCode::RawModulated)
        timing.m_carrierHz = static_cast<std::uint32_t>(std::lround(1e6 / timing.m_periodUs));
    const auto once = code.GetOnceWords();
    const auto repeat = code.GetRepeatWords();
    timing.m_once.assign(once.begin(), once.end());
    timing.m_repeat.assign(repeat.begin(), repeat.end());
    return timing;
}

std::vector<std::uint32_t> CIrTiming::Rc5Frame(const CIrCode& code, bool toggle) {
    const unsigned system = code.GetDataWord(0);
    const unsigned command = code.GetDataWord(1);
    CHalfBitSequence frame(CHalfBitSequence::Phase::SpaceFirst);
    frame.AddBit(true);                   // start
    // Commands 64 to 127 thus send a field bit of 0, which carries a seventh command bit beyond
    // the six sent later.
    frame.AddBit((command & 0x40u) == 0); // field: the inverted seventh command bit
    frame.AddBit(toggle);
    frame.AddBits(system, 5);
    if (code.GetFormat() == CIrCode::Rc5x) {
        frame.AddLevel(false, Rc5xGapHalfBits);
        frame.AddBits(command, 6);
        frame.AddBits(code.GetDataWord(2), 6);
    } else {
        frame.AddBits(command, 6);
    }
    return frame.ToDurations(Rc5HalfBitPeriods, Rc5FramePeriods);
}

std::vector<std::uint32_t> CIrTiming::Rc6Frame(const CIrCode& code, bool toggle) {
    CHalfBitSequence frame(CHalfBitSequence::Phase::MarkFirst);
    frame.AddLevel(true, 6); // leader
    frame.AddLevel(false, 2);
    frame.AddBit(true);        // start
    frame.AddBits(0, 3);       // mode 0
    frame.AddLevel(toggle, 2); // trailer: one bit of double length
    frame.AddLevel(!toggle, 2);
    frame.AddBits(code.GetDataWord(0), 8);
    frame.AddBits(code.GetDataWord(1), 8);
    return frame.ToDurations(Rc6UnitPeriods, Rc6FramePeriods);
}

CIrTiming CIrTiming::FromCode(const CIrCode& code, bool toggle) {
    if (code.IsRaw())
        return FromRaw(code);
    CIrTiming timing;
    timing.m_carrierHz = ProtocolCarrierHz;
    timing.m_periodUs = 1e6 / ProtocolCarrierHz;
    // The once sequence stays empty for the predefined forms.
    timing.m_repeat =
        code.GetFormat() == CIrCode::Rc6Mode0 ? Rc6Frame(code, toggle) : Rc5Frame(code, toggle);
    return timing;
}

std::vector<std::uint32_t>
CIrTiming::ToMicroseconds(const std::vector<std::uint32_t>& periods) const {
    std::vector<std::uint32_t> microseconds;
    microseconds.reserve(periods.size());
    std::uint64_t elapsed = 0;
    long previousEdge = 0;
    for (std::uint32_t duration : periods) {
        elapsed += duration;
        // Rounding each edge from its cumulative time keeps errors from adding up. Three durations
        // of 1 period at 26.2958 us give edges at 26, 53 and 79, so durations of 26, 27 and 26
        // that total 79; rounding each duration on its own would total 78.
        const long edge = std::lround(static_cast<double>(elapsed) * m_periodUs);
        microseconds.push_back(static_cast<std::uint32_t>(edge - previousEdge));
        previousEdge = edge;
    }
    return microseconds;
}

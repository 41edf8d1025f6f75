/*
 * Turns microsecond burst lists into checked raw IR code text. FromMicroseconds checks the
 * carrier, closes each sequence into on/off pairs and checks the pair count. It then derives the
 * carrier word and the period that word implies, and converts the durations to periods with
 * AppendPeriods. The words go to CIrCode::FromWords, whose fault text becomes a Malformed refusal.
 */
#include "IrBurstCode.h"

#include "IrCode.h"
#include "IrTiming.h"
#include "TextFormat.h"

#include <algorithm>
#include <cmath>

namespace {

// A failed Result: ok stays false and text stays empty, only kind and fault are set.
CIrBurstCode::Result Refused(CIrFileCodes::Refusal kind, std::string fault) {
    CIrBurstCode::Result result;
    result.kind = kind;
    result.fault = std::move(fault);
    return result;
}

} // namespace

void CIrBurstCode::ClosePairs(std::vector<std::uint32_t>& durations) {
    if (durations.size() % 2 != 0)
        durations.push_back(ClosingPauseUs);
}

void CIrBurstCode::AppendPeriods(const std::vector<std::uint32_t>& durations, double periodUs,
                                 std::vector<std::uint16_t>& words) {
    // Each edge rounds from its exact time, so that rounding errors do not add up over a frame
    // and a frame of fixed length keeps its length.
    std::uint64_t elapsedUs = 0;
    // emitted counts the periods already written, so each word is the distance from that count to
    // the rounded edge.
    std::int64_t emitted = 0;
    for (std::uint32_t us : durations) {
        elapsedUs += us;
        const auto edge = static_cast<std::int64_t>(std::llround(elapsedUs / periodUs));
        // Example with periodUs 26 and durations 39, 39: the first edge is llround(1.5) = 2
        // periods, and the second is 3 - 2 = 1, so the total is exactly 78 us. A gap below 1 is
        // written as 1 and above 65535 as 65535, and emitted follows what was written.
        const std::int64_t periods = std::clamp<std::int64_t>(edge - emitted, 1, 65535);
        words.push_back(static_cast<std::uint16_t>(periods));
        emitted += periods;
    }
}

CIrBurstCode::Result CIrBurstCode::FromMicroseconds(std::uint32_t carrierHz,
                                                    std::vector<std::uint32_t> once,
                                                    std::vector<std::uint32_t> repeat) {
    // A carrier of 0 Hz means unmodulated and skips the range check.
    if (carrierHz != 0 && (carrierHz < LowestCarrierHz || carrierHz > HighestCarrierHz))
        return Refused(CIrFileCodes::Refusal::OutOfRange,
                       CTextFormat::Printf("a carrier of %u Hz is outside %u to %u Hz", carrierHz,
                                           LowestCarrierHz, HighestCarrierHz));
    // Each sequence is closed separately, so both once and repeat end on their own pause.
    ClosePairs(once);
    ClosePairs(repeat);
    // Both sizes are even after ClosePairs, so half their sum is the exact pair count checked
    // against the data-word cap.
    const std::size_t pairs = (once.size() + repeat.size()) / 2;
    if (pairs == 0)
        return Refused(CIrFileCodes::Refusal::NoTimings, "no burst durations");
    if (2 * pairs > CIrCode::MaxDataWords)
        return Refused(CIrFileCodes::Refusal::TooLong,
                       CTextFormat::Printf("%zu burst pairs, more than the %zu an IR code holds",
                                           pairs, CIrCode::MaxDataWords / 2));
    const std::uint32_t periodHz = carrierHz == 0 ? UnmodulatedPeriodHz : carrierHz;
    // The carrier word is in units of RawPeriodUnitUs. periodUs is recomputed from the rounded
    // word, so durations convert at the period the code states rather than the requested carrier.
    const auto carrierWord =
        static_cast<std::uint16_t>(std::lround(1e6 / periodHz / CIrTiming::RawPeriodUnitUs));
    const double periodUs = carrierWord * CIrTiming::RawPeriodUnitUs;
    std::vector<std::uint16_t> words = {
        carrierHz == 0 ? CIrCode::RawUnmodulated : CIrCode::RawModulated, carrierWord,
        static_cast<std::uint16_t>(once.size() / 2), static_cast<std::uint16_t>(repeat.size() / 2)};
    AppendPeriods(once, periodUs, words);
    AppendPeriods(repeat, periodUs, words);
    Result result;
    const std::optional<CIrCode> code = CIrCode::FromWords(std::move(words), &result.fault);
    if (!code)
        return Refused(CIrFileCodes::Refusal::Malformed, result.fault);
    result.ok = true;
    result.text = code->ToText();
    return result;
}

#pragma once

#include "IrFileCodes.h"

#include <cstdint>
#include <string>
#include <vector>

// IR code text from a carrier and burst durations in microseconds, as the files users trade
// codes in give them: a raw code (format 0000, or 0100 for a carrier of 0 Hz) whose carrier
// word is the period nearest the carrier and whose burst words are the durations in periods.
// Each edge (the end of a duration) rounds to the period nearest its time.
//
// Each sequence alternates on and off durations and opens with a burst. A sequence that ends
// on a burst is closed by a pause of ClosingPauseUs, so that repeated frames stay apart. A
// duration rounds to at least one period; a pause longer than the largest word keeps the
// largest word (about 1.7 s at 38 kHz, silence either way).
class CIrBurstCode {
public:
    static constexpr std::uint32_t ClosingPauseUs = 45000;
    static constexpr std::uint32_t UnmodulatedPeriodHz = 38000;
    static constexpr std::uint32_t LowestCarrierHz = 10000;
    static constexpr std::uint32_t HighestCarrierHz = 500000;

    struct Result {
        bool ok = false;
        std::string text;
        CIrFileCodes::Refusal kind = CIrFileCodes::Refusal::Malformed;
        std::string fault;
    };

    // once is sent at the key press, repeat after it and again while the key is held; a code
    // with an empty once-sequence sends its repeat sequence at least once.
    static Result FromMicroseconds(std::uint32_t carrierHz, std::vector<std::uint32_t> once,
                                   std::vector<std::uint32_t> repeat);

private:
    static void ClosePairs(std::vector<std::uint32_t>& durations);
    static void AppendPeriods(const std::vector<std::uint32_t>& durations, double periodUs,
                              std::vector<std::uint16_t>& words);
};

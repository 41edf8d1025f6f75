#include "IrCode.h"
#include "IrCodeGenerator.h"
#include "IrTiming.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

using Durations = std::vector<std::uint32_t>;

CIrTiming TimingOf(const std::string& text, bool toggle = false) {
    const std::optional<CIrCode> code = CIrCode::FromText(text);
    EXPECT_TRUE(code.has_value()) << text;
    return CIrTiming::FromCode(*code, toggle);
}

std::uint64_t Sum(const Durations& durations) {
    return std::accumulate(durations.begin(), durations.end(), std::uint64_t{0});
}

// Durations in carrier periods from counts of half-bits or units.
Durations Scaled(std::initializer_list<std::uint32_t> counts, std::uint32_t unit) {
    Durations durations;
    for (std::uint32_t count : counts)
        durations.push_back(count * unit);
    return durations;
}

struct FrameCase {
    const char* label;
    const char* text;
    bool toggle;
    Durations periods; // the expected repeat sequence
};

class IrTimingFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(IrTimingFrame, SynthesisesTheProtocolFrame) {
    const FrameCase& c = GetParam();
    const CIrTiming timing = TimingOf(c.text, c.toggle);
    EXPECT_EQ(timing.GetCarrierHz(), 36000u);
    EXPECT_TRUE(timing.GetOncePeriods().empty());
    EXPECT_EQ(timing.GetRepeatPeriods(), c.periods);
}

// Expected frames worked out by hand from the bit layouts, half-bit by half-bit; the last off
// duration fills the frame period (4096 periods for RC5, 3840 for RC6).
const FrameCase FrameCases[] = {
    // RC5: start 1, field 1, toggle 0, system 00101, command 001100; a 1 is off then on.
    {"Rc5_5_12", "5000 0000 0000 0001 0005 000c", false,
     [] {
         Durations d = Scaled({1, 1, 2, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 2, 1, 1, 2, 1, 1, 1}, 32);
         d.back() = 4096 - 26 * 32;
         return d;
     }()},
    // Command 64 clears the field bit; toggle 1; system and command zero.
    {"Rc5Field0Toggle1", "5000 0073 0000 0001 0000 0040", true,
     [] {
         Durations d = Scaled({2, 2, 2}, 32);
         d.insert(d.end(), 21, 32);
         d.back() = 4096 - 26 * 32;
         return d;
     }()},
    // RC5x: the 4 off half-bits after the system join the off half of its last 0 bit.
    {"Rc5xZeros", "5001 0000 0000 0002 0000 0000 0000 0000", false,
     [] {
         Durations d = Scaled({1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5}, 32);
         d.insert(d.end(), 24, 32);
         d.back() = 4096 - 42 * 32;
         return d;
     }()},
    // RC6: leader 6 on, 2 off; start 1; mode 000; trailer 0 0 1 1; a 1 is on then off.
    {"Rc6Zeros", "6000 0000 0000 0001 0000 0000", false,
     [] {
         Durations d = Scaled({6, 2, 1, 2, 1, 1, 1, 1, 1, 2, 2}, 16);
         d.insert(d.end(), 32, 16);
         d.push_back(3840 - 52 * 16); // the frame ends on a burst: a pure filling pause
         return d;
     }()},
    // The toggle turns the trailer round: 1 1 0 0.
    {"Rc6Toggle1", "6000 0000 0000 0001 0000 0000", true,
     [] {
         Durations d = Scaled({6, 2, 1, 2, 1, 1, 1, 1, 3, 3}, 16);
         d.insert(d.end(), 31, 16);
         d.push_back(3840 - 52 * 16);
         return d;
     }()},
    // System 0x80, command 0x01: 1 0 0 0 0 0 0 0 / 0 0 0 0 0 0 0 1.
    {"Rc6Bits", "6000 0000 0000 0001 0080 0001", false,
     [] {
         Durations d = Scaled({6, 2, 1, 2, 1, 1, 1, 1, 1, 2, 3, 2}, 16);
         d.insert(d.end(), 26, 16);
         d.push_back(2 * 16);
         d.push_back(16);
         d.back() = 3840 - 51 * 16;
         return d;
     }()},
};

INSTANTIATE_TEST_SUITE_P(Cases, IrTimingFrame, testing::ValuesIn(FrameCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(IrTiming, ProtocolFramesLastTheirRepeatPeriod) {
    const char* const texts[] = {"5000 0000 0000 0001 001f 007f",
                                 "5001 0000 0000 0002 001f 007f 003f 0000",
                                 "6000 0000 0000 0001 00ff 00ff"};
    const std::uint64_t periods[] = {4096, 4096, 3840};
    for (std::size_t i = 0; i < 3; ++i) {
        for (bool toggle : {false, true}) {
            const CIrTiming timing = TimingOf(texts[i], toggle);
            EXPECT_EQ(Sum(timing.GetRepeatPeriods()), periods[i]) << texts[i];
            EXPECT_EQ(timing.GetRepeatPeriods().size() % 2, 0u);
        }
    }
}

TEST(IrTiming, ProtocolMicrosecondsAreAt36kHz) {
    const Durations rc5 = TimingOf("5000 0000 0000 0001 0005 000c").GetRepeatMicroseconds();
    EXPECT_EQ(rc5[0], 889u);  // one half-bit
    EXPECT_EQ(rc5[2], 1778u); // two
    EXPECT_EQ(Sum(rc5), 113778u);
    const Durations rc6 = TimingOf("6000 0000 0000 0001 0000 0000").GetRepeatMicroseconds();
    EXPECT_EQ(rc6[0], 2667u); // the leader's 6 units
    EXPECT_EQ(rc6[1], 889u);
    EXPECT_EQ(rc6[2], 444u); // one unit
    EXPECT_EQ(Sum(rc6), 106667u);
}

struct RawCase {
    const char* text;
    std::uint32_t carrierHz;
    Durations onceUs;
    Durations repeatUs;
};

TEST(IrTiming, RawCodesUseTheirCarrierWord) {
    const RawCase cases[] = {
        // 16 x 109 x 0.241246 = 420.7 us; the second edge at 48 periods is 1262.2 us.
        {"0000 006d 0000 0001 0010 0020", 38029, {}, {421, 841}},
        {"0000 0073 0001 0001 000a 0014 001e 0028", 36045, {277, 555}, {832, 1110}},
        {"0000 0067 0000 0001 0001 0001", 40244, {}, {25, 25}},
        // Unmodulated: no carrier, but the word still sets the period.
        {"0100 006d 0000 0001 0010 0020", 0, {}, {421, 841}},
    };
    for (const RawCase& c : cases) {
        const CIrTiming timing = TimingOf(c.text);
        EXPECT_EQ(timing.GetCarrierHz(), c.carrierHz) << c.text;
        EXPECT_EQ(timing.GetOnceMicroseconds(), c.onceUs) << c.text;
        EXPECT_EQ(timing.GetRepeatMicroseconds(), c.repeatUs) << c.text;
    }
}

TEST(IrTiming, GeneratedRawCodesKeepTheirWords) {
    const auto generated =
        CIrCodeGenerator::GenerateRc56(CIrCodeGenerator::Mode::Rc6Mode6A, {40000, 12, 34, 0});
    const auto code = CIrCode::FromWords(generated.words);
    ASSERT_TRUE(code.has_value());
    const CIrTiming timing = CIrTiming::FromCode(*code, true);
    EXPECT_EQ(timing.GetRepeatPeriods(),
              Durations(generated.words.begin() + 4, generated.words.end()));
    EXPECT_EQ(Sum(timing.GetRepeatPeriods()), 3840u);
}

} // namespace

#include "IrBurstCode.h"

#include <gtest/gtest.h>

namespace {

using Refusal = CIrFileCodes::Refusal;

struct BurstCase {
    const char* label;
    std::uint32_t carrierHz;
    std::vector<std::uint32_t> once;
    std::vector<std::uint32_t> repeat;
    const char* text;
};

class IrBurstCodeText : public testing::TestWithParam<BurstCase> {};

TEST_P(IrBurstCodeText, RoundsEachEdgeToTheNearestPeriod) {
    const BurstCase& c = GetParam();
    const CIrBurstCode::Result result =
        CIrBurstCode::FromMicroseconds(c.carrierHz, c.once, c.repeat);
    ASSERT_TRUE(result.ok) << result.fault;
    EXPECT_EQ(result.text, c.text);
}

// Worked out by hand: 38 kHz is carrier word 109 (0x6d), a period of 26.2958 us; the edges at
// 9000, 13500, 14060 and (after the 45 ms closing pause) 59060 us fall on periods 342, 513,
// 535 and 2246. 40 kHz is word 104 (0x68), 25.0896 us: edges at 2600 and 5200 us fall on
// periods 104 and 207; each sequence counts from its own start, and a pause longer than the
// largest word keeps the largest word.
INSTANTIATE_TEST_SUITE_P(Codes, IrBurstCodeText,
                         testing::Values(BurstCase{"ClosedByThePause",
                                                   38000,
                                                   {},
                                                   {9000, 4500, 560},
                                                   "0000 006d 0000 0002 0156 00ab 0016 06af"},
                                         BurstCase{"Unmodulated",
                                                   0,
                                                   {},
                                                   {9000, 4500, 560},
                                                   "0100 006d 0000 0002 0156 00ab 0016 06af"},
                                         BurstCase{"OnceAndRepeat",
                                                   40000,
                                                   {2600, 2600},
                                                   {520, 5200000},
                                                   "0000 0068 0001 0001 0068 0067 0015 ffff"}),
                         [](const testing::TestParamInfo<BurstCase>& info) {
                             return info.param.label;
                         });

TEST(IrBurstCode, RefusesWhatNoCodeCanHold) {
    const struct {
        std::uint32_t carrierHz;
        std::vector<std::uint32_t> durations;
        Refusal kind;
    } cases[] = {
        {5000, {100, 100}, Refusal::OutOfRange},
        {38000, std::vector<std::uint32_t>(513, 500), Refusal::TooLong},
        {38000, {}, Refusal::NoTimings},
    };
    for (const auto& c : cases) {
        const CIrBurstCode::Result result =
            CIrBurstCode::FromMicroseconds(c.carrierHz, {}, c.durations);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.kind, c.kind) << result.fault;
        EXPECT_FALSE(result.fault.empty());
    }
    EXPECT_TRUE(CIrBurstCode::FromMicroseconds(38000, {}, std::vector<std::uint32_t>(512, 500)).ok);
}

} // namespace

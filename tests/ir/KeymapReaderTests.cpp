/*
 * Checks CKeymapReader, which reads a TOML keymap into a CIrFileCodes collection. Each scancode
 * under a [[protocols]] table becomes a code. Its text is compared with what CIrEncoder gives for
 * the matching protocol, or its bursts are checked through CIrTiming in microseconds. Entries that
 * cannot be sent are kept as problems with a Refusal kind and a reason and do not stop the read. A
 * malformed file instead sets one error together with its line.
 */
#include "IrCode.h"
#include "IrEncoder.h"
#include "IrFileCodes.h"
#include "IrTiming.h"
#include "KeymapReader.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Refusal = CIrFileCodes::Refusal;

// Each call fills a fresh collection, so no test sees codes or problems left by another.
CIrFileCodes Read(const std::string& text) {
    CIrFileCodes codes;
    CKeymapReader::Read(text, codes);
    return codes;
}

// Returns an empty string when the protocol has no encoder, so the comparison that follows still
// fails after the EXPECT has named the protocol.
std::string Encoded(const char* protocol, std::uint64_t scancode) {
    const std::optional<CIrCode> code = CIrEncoder::Encode(protocol, scancode);
    EXPECT_TRUE(code.has_value()) << protocol;
    return code ? code->ToText() : std::string();
}

const char* const Keymap = R"(# two remotes of one receiver
[[protocols]]
name = "living room"
protocol = "nec"
variant = "necx"
[protocols.scancodes]
0x866b01 = "KEY_POWER"
0x866b02 = 'KEY_MUTE'   # literal string
[[protocols]]
name = "rc5 without variant"
protocol = "rc5"
[protocols.scancodes]
0x1e0c = "KEY_POWER"
0x1e1d2a = "KEY_MENU"
[[protocols]]
name = "mce"
protocol = "rc6"
[protocols.scancodes]
0x800f040c = "KEY_SLEEP"
[[protocols]]
name = "receiver only"
protocol = "imon"
[protocols.scancodes]
0x12 = "KEY_UP"
)";

TEST(KeymapReader, EncodesEachScancodeWithItsProtocolAndNamesTheOthers) {
    const CIrFileCodes codes = Read(Keymap);
    ASSERT_FALSE(codes.HasError()) << codes.GetError();
    struct Expected {
        const char* remote;
        const char* function;
        int line;
        const char* protocol;
        std::uint64_t scancode;
    };
    // The rc5 table has no variant, yet it is expected to give rc-5 for 0x1e0c and rc-5x-20 for
    // 0x1e1d2a. The rc6 table is expected to give rc-6-mce.
    const Expected expected[] = {
        {"living room", "KEY_POWER", 7, "necx", 0x866b01},
        {"living room", "KEY_MUTE", 8, "necx", 0x866b02},
        {"rc5 without variant", "KEY_POWER", 13, "rc-5", 0x1e0c},
        {"rc5 without variant", "KEY_MENU", 14, "rc-5x-20", 0x1e1d2a},
        {"mce", "KEY_SLEEP", 19, "rc-6-mce", 0x800f040c},
    };
    // Codes keep the file's order and leave out the refused imon entry, so five codes line up with
    // the five expectations.
    ASSERT_EQ(codes.GetCodes().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const CIrFileCodes::Code& code = codes.GetCodes()[i];
        EXPECT_EQ(code.remote, expected[i].remote);
        EXPECT_EQ(code.function, expected[i].function);
        EXPECT_EQ(code.line, expected[i].line);
        EXPECT_EQ(code.text, Encoded(expected[i].protocol, expected[i].scancode)) << i;
    }
    // The imon scancode is not an error: it stays as the only problem, marked Unsupported, with
    // the line where it stands.
    ASSERT_EQ(codes.GetProblems().size(), 1u);
    EXPECT_EQ(codes.GetProblems()[0].kind, Refusal::Unsupported);
    EXPECT_EQ(codes.GetProblems()[0].reason, "the protocol \"imon\" has no encoder here");
    EXPECT_EQ(codes.GetProblems()[0].line, 24);
}

TEST(KeymapReader, PulseDistanceKeymapsCarryTheirOwnTimings) {
    // With 4 bits sent most significant first, 0x9 is 1001, so the spaces after the 440 us pulses
    // run 1645, 2780, 2780, 1645. The header comes before them and the trailer pulse after. 0x1ff
    // needs 9 bits, so it is refused as OutOfRange and only one code is made.
    const CIrFileCodes codes = Read(R"([[protocols]]
name = 'dish'
protocol = 'pulse_distance'
header_pulse = 525
header_space = 6045
bits = 4
bit_pulse = 440
bit_1_space = 1645
bit_0_space = 2780
trailer_pulse = 450
[protocols.scancodes]
0x9 = 'KEY_SAT'
0x1ff = 'KEY_TV'
)");
    ASSERT_EQ(codes.GetCodes().size(), 1u) << codes.GetError();
    const CIrTiming timing = CIrTiming::FromCode(*CIrCode::FromText(codes.GetCodes()[0].text));
    // 38029 Hz is the carrier the timing tests give for the word 006d.
    EXPECT_EQ(timing.GetCarrierHz(), 38029u);
    const std::vector<std::uint32_t> expected = {525, 6045, 440, 1645, 440, 2780,
                                                 440, 2780, 440, 1645, 450};
    const std::vector<std::uint32_t> sent = timing.GetRepeatMicroseconds();
    ASSERT_EQ(sent.size(), expected.size() + 1); // and the closing pause
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(sent[i], expected[i], 27) << i;
    ASSERT_EQ(codes.GetProblems().size(), 1u);
    EXPECT_EQ(codes.GetProblems()[0].kind, Refusal::OutOfRange);
    EXPECT_EQ(codes.GetProblems()[0].reason, "scancode 0x1ff has more than the 4 bits sent");
}

// Bits go out most significant first unless the keymap says "reverse"; without a header or a
// trailer the frame is the bits alone.
TEST(KeymapReader, PulseDistanceBitOrder) {
    // 0x2 is 0010, so the forward remote sends spaces 700, 700, 1500, 700. The reverse remote
    // sends the least significant bit first (0, 1, 0, 0) and gives 700, 1500, 700, 700.
    const CIrFileCodes codes = Read(R"([[protocols]]
name = 'forward'
protocol = 'pulse_distance'
bits = 4
bit_pulse = 500
bit_1_space = 1500
bit_0_space = 700
[protocols.scancodes]
0x2 = 'KEY_2'
[[protocols]]
name = 'reverse'
protocol = 'pulse_distance'
bits = 4
bit_pulse = 500
bit_1_space = 1500
bit_0_space = 700
reverse = 1
[protocols.scancodes]
0x2 = 'KEY_2'
)");
    const std::vector<std::uint32_t> expected[] = {
        {500, 700, 500, 700, 500, 1500, 500, 700},
        {500, 700, 500, 1500, 500, 700, 500, 700},
    };
    ASSERT_EQ(codes.GetCodes().size(), std::size(expected)) << codes.GetError();
    for (std::size_t code = 0; code < std::size(expected); ++code) {
        const CIrTiming timing =
            CIrTiming::FromCode(*CIrCode::FromText(codes.GetCodes()[code].text));
        const std::vector<std::uint32_t> sent = timing.GetRepeatMicroseconds();
        ASSERT_GE(sent.size(), expected[code].size()) << codes.GetCodes()[code].remote;
        // The last space may be stretched into the pause before the next frame.
        for (std::size_t i = 0; i + 1 < expected[code].size(); ++i)
            EXPECT_NEAR(sent[i], expected[code][i], 27)
                << codes.GetCodes()[code].remote << " " << i;
    }
}

TEST(KeymapReader, RawEntriesGiveTheirDurations) {
    // raw lists a pulse (+) and a space (-) in microseconds. Five values give six durations once
    // the closing pause is added after the last pulse. The empty list of KEY_MUTE is refused as
    // NoTimings and does not become a code.
    const CIrFileCodes codes = Read(R"([[protocols]]
name = "raw remote"
protocol = "raw"
[[protocols.raw]]
keycode = "KEY_POWER"
raw = [ +2400, -600, +1200, -600, +600 ]
[[protocols.raw]]
keycode = "KEY_MUTE"
raw = []
)");
    ASSERT_FALSE(codes.HasError()) << codes.GetError();
    ASSERT_EQ(codes.GetCodes().size(), 1u);
    EXPECT_EQ(codes.GetCodes()[0].remote, "raw remote");
    EXPECT_EQ(codes.GetCodes()[0].function, "KEY_POWER");
    EXPECT_EQ(codes.GetCodes()[0].line, 4);
    const CIrTiming timing = CIrTiming::FromCode(*CIrCode::FromText(codes.GetCodes()[0].text));
    const std::vector<std::uint32_t> sent = timing.GetRepeatMicroseconds();
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_NEAR(sent[0], 2400, 27);
    EXPECT_NEAR(sent[3], 600, 27);
    ASSERT_EQ(codes.GetProblems().size(), 1u);
    EXPECT_EQ(codes.GetProblems()[0].kind, Refusal::NoTimings);
}

struct ErrorCase {
    const char* label;
    std::string text;
    int line;
    const char* message; // the start of the error
};

class KeymapErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(KeymapErrors, NameTheLine) {
    const CIrFileCodes codes = Read(GetParam().text);
    ASSERT_TRUE(codes.HasError());
    EXPECT_EQ(codes.GetErrorLine(), GetParam().line);
    // rfind from position 0 tests whether the error starts with the message. The empty messages of
    // Syntax and DeepNesting therefore only require an error on the given line.
    EXPECT_EQ(codes.GetError().rfind(GetParam().message, 0), 0u) << codes.GetError();
}

INSTANTIATE_TEST_SUITE_P(
    Files, KeymapErrors,
    testing::Values(
        ErrorCase{"Syntax", "[[protocols]]\nname = \"x\nprotocol = \"nec\"\n", 2, ""},
        ErrorCase{"NoProtocol", "[[protocols]]\nname = \"x\"\n", 1,
                  "a [[protocols]] table without a protocol"},
        ErrorCase{"NotAScancode",
                  "[[protocols]]\nprotocol = \"nec\"\n[protocols.scancodes]\nKEY_A = \"KEY_B\"\n",
                  4, "a scancode entry is not a number"},
        ErrorCase{"NoProtocols", "name = \"x\"\n", 1, "no [[protocols]] table"},
        ErrorCase{"DeepNesting", "a = " + std::string(100000, '[') + "\n", 1, ""},
        ErrorCase{"TooLarge", "[[protocols]]\n" + std::string(1024 * 1024, '#') + "\n", 0,
                  "a keymap larger than 1048576 bytes"},
        ErrorCase{"HugeLine", "[[protocols]]\n# " + std::string(70000, 'x') + "\n", 2,
                  "the line is longer than 65536 bytes"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.label; });

} // namespace

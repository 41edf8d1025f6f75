/*
 * Checks CLircReader, which reads LIRC remote definitions into CIrFileCodes and uses "file name"
 * for a remote that has no name. Decoded NEC, RC5 and RC6 remotes are compared with several
 * references: frames written out by hand, the same codes given as raw_codes, the editor's own 5000
 * and 6000 forms, and CIrEncoder output. Every comparison is made in CIrTiming microseconds with a
 * tolerance of about one carrier period. Further tests cover repeat codes, files that mix sendable
 * and refused remotes, the limit on entries, and errors that name their line.
 */
#include "IrCode.h"
#include "IrEncoder.h"
#include "IrFileCodes.h"
#include "IrTiming.h"
#include "LircReader.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Durations = std::vector<std::uint32_t>;
using Refusal = CIrFileCodes::Refusal;

// "file name" is the name the reader gives to a remote without one, as the mixed-file test checks.
CIrFileCodes Read(const std::string& text) {
    CIrFileCodes codes;
    CLircReader::Read(text, codes, "file name");
    return codes;
}

// If parsing fails, the EXPECT records it and the timing is built from a minimal valid raw code.
// The test then goes on to its size checks and never dereferences an empty optional.
CIrTiming TimingOf(const std::string& text) {
    const std::optional<CIrCode> code = CIrCode::FromText(text);
    EXPECT_TRUE(code.has_value()) << text;
    return CIrTiming::FromCode(code.value_or(*CIrCode::FromText("0000 006d 0000 0001 0001 0001")));
}

// An NEC frame written out by hand: lead-in, 32 bits (560 us pulse, 1690 or 560 us space),
// the trail pulse, then the gap.
Durations NecDurations(std::uint32_t bits, std::uint32_t gap) {
    // Bit 31 goes first, so 0x20DF10EF sends the pre_data 0x20DF and then the code 0x10EF, as the
    // decoded remote lays them out. The result holds 2 + 64 + 2 = 68 durations, which are 34
    // pairs.
    Durations d = {9000, 4500};
    for (int i = 31; i >= 0; --i) {
        d.push_back(560);
        d.push_back((bits >> i) & 1u ? 1690 : 560);
    }
    d.push_back(560);
    d.push_back(gap);
    return d;
}

// The last duration, the gap, is dropped because the raw remote supplies it through its own gap
// line. A newline after every sixth value spreads each code over several lines.
std::string RawLines(const Durations& durations) {
    std::string text;
    for (std::size_t i = 0; i + 1 < durations.size(); ++i)
        text += std::to_string(durations[i]) + (i % 6 == 5 ? "\n" : " ");
    return text + "\n";
}

const char* const NecDecoded = R"(# a television
begin remote
  name  tv
  bits           16
  flags SPACE_ENC
  header       9000  4500
  one           560  1690
  zero          560   560
  ptrail        560
  pre_data_bits  16
  pre_data   0x20DF
  gap         40000
  begin codes
      KEY_POWER   0x10EF   # the red key
      KEY_MUTE    0x906F
  end codes
end remote
)";

TEST(LircReader, DecodedCodesGiveTheBurstsOfTheirRawForm) {
    // The same two NEC frames are given as raw_codes, so both remotes should produce identical
    // code texts.
    const std::string raw = std::string("begin remote\nname tv-raw\nflags RAW_CODES\ngap 40000\n"
                                        "begin raw_codes\nname KEY_POWER\n") +
                            RawLines(NecDurations(0x20DF10EF, 40000)) + "name KEY_MUTE\n" +
                            RawLines(NecDurations(0x20DF906F, 40000)) +
                            "end raw_codes\nend remote\n";
    const CIrFileCodes decoded = Read(NecDecoded);
    const CIrFileCodes rawCodes = Read(raw);
    ASSERT_FALSE(decoded.HasError()) << decoded.GetError();
    ASSERT_FALSE(rawCodes.HasError()) << rawCodes.GetError();
    ASSERT_EQ(decoded.GetCodes().size(), 2u);
    ASSERT_EQ(rawCodes.GetCodes().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(decoded.GetCodes()[i].function, rawCodes.GetCodes()[i].function);
        EXPECT_EQ(decoded.GetCodes()[i].text, rawCodes.GetCodes()[i].text);
    }
    const CIrFileCodes::Code& power = decoded.GetCodes()[0];
    EXPECT_EQ(power.remote, "tv");
    EXPECT_EQ(power.line, 14);
    // 38 kHz, no once-sequence, the 34 pairs of the frame; 9000 us is 342 periods of 26.3 us.
    EXPECT_EQ(power.text.substr(0, 29), "0000 006d 0000 0022 0156 00ab");
    const CIrTiming timing = TimingOf(power.text);
    const Durations expected = NecDurations(0x20DF10EF, 40000);
    ASSERT_EQ(timing.GetRepeatMicroseconds().size(), expected.size());
    // Each burst and the final gap must come back within 27 us, about one period of the 38 kHz
    // carrier.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(timing.GetRepeatMicroseconds()[i], expected[i], 27.0) << i;
}

// The bi-phase encodings against the frames the editor synthesises for its own RC5 and RC6
// forms: the same half-bits, at the protocols' 36 kHz, filled to the same frame length.
struct BiphaseCase {
    const char* label;
    const char* remote;
    const char* editorText;
};

class LircBiphase : public testing::TestWithParam<BiphaseCase> {};

TEST_P(LircBiphase, GivesTheFrameOfTheEditorsOwnForm) {
    const CIrFileCodes codes = Read(GetParam().remote);
    ASSERT_FALSE(codes.HasError()) << codes.GetError();
    ASSERT_EQ(codes.GetCodes().size(), 1u);
    const Durations lirc = TimingOf(codes.GetCodes()[0].text).GetRepeatMicroseconds();
    const Durations own = TimingOf(GetParam().editorText).GetRepeatMicroseconds();
    // The LIRC frame and the editor's frame must split into the same number of bursts before their
    // lengths are compared.
    ASSERT_EQ(lirc.size(), own.size());
    // The files give whole microseconds (444 for RC6's 444.4): the closing pause takes up
    // what the bits lose.
    for (std::size_t i = 0; i < own.size(); ++i)
        EXPECT_NEAR(lirc[i], own[i], i + 1 < own.size() ? 30.0 : 60.0) << i;
}

// For RC5, 0x114C in 13 bits is 1, 0, 00101, 001100: the second start bit, toggle, system 5 and
// command 12. For RC6, 0xFBDE inverted in 16 bits is 0x0421 (system 4, command 33). The pre_data
// 01111 inverted is 10000: the start bit, mode 000 and a 0 trailer.
INSTANTIATE_TEST_SUITE_P(
    Frames, LircBiphase,
    testing::Values(
        // RC5 system 5, command 12: the second start bit, toggle 0, 5 + 6 bits; the first
        // start bit's burst is the lead pulse.
        BiphaseCase{"Rc5", R"(begin remote
name rc5
bits 13
flags RC5|CONST_LENGTH
one 889 889
zero 889 889
plead 889
frequency 36000
gap 113778
begin codes
  KEY_5 0x114C
end codes
end remote
)",
                    "5000 0000 0000 0001 0005 000c"},
        // RC6 mode 0 system 4, command 33: start bit, mode 000 and the trailer bit of double
        // length, written (as LIRC writes RC6) with every bit inverted.
        BiphaseCase{"Rc6Mode0", R"(begin remote
name rc6
bits 16
flags RC6|CONST_LENGTH
header 2667 889
one 444 444
zero 444 444
pre_data_bits 5
pre_data 0x0F
rc6_mask 0x10000
frequency 36000
gap 106667
begin codes
  KEY_X 0xFBDE
end codes
end remote
)",
                    "6000 0000 0000 0001 0004 0021"},
        // The older way of naming the trailer: its place counted from the first bit.
        BiphaseCase{"Rc6Mode0ToggleBit", R"(begin remote
name rc6
bits 16
flags RC6|CONST_LENGTH
header 2667 889
one 444 444
zero 444 444
pre_data_bits 5
pre_data 0x0F
toggle_bit 5
frequency 36000
gap 106667
begin codes
  KEY_X 0xFBDE
end codes
end remote
)",
                    "6000 0000 0000 0001 0004 0021"}),
    [](const testing::TestParamInfo<BiphaseCase>& info) { return info.param.label; });

// RC6 mode 6A as LIRC writes an MCE remote: start bit, mode 6, the double-length trailer bit
// and the customer code in 21 inverted pre_data bits, rc6_mask naming the trailer bit of the
// whole 37-bit code. The bursts must be those of the kernel's MCE scancode (toggle bit set,
// as 0x7ba4 inverted sets it); only the closing pause may differ (the file's own frame length).
TEST(LircReader, AnMceRemoteGivesTheBurstsOfItsScancode) {
    // 0x7ba4 inverted in 16 bits is 0x845b, the low half of the scancode 0x800f845b encoded below.
    const CIrFileCodes codes = Read(R"(begin remote
  name        mce
  bits                 16
  flags  RC6|CONST_LENGTH
  header       2667   889
  one           444   444
  zero          444   444
  pre_data_bits        21
  pre_data        0x37FF0
  gap              105000
  toggle_bit_mask  0x8000
  rc6_mask    0x100000000
  frequency 36000
  begin codes
    KEY_RED   0x7ba4
  end codes
end remote
)");
    ASSERT_EQ(codes.GetCodes().size(), 1u) << codes.GetError();
    const std::optional<CIrCode> own = CIrEncoder::Encode("rc-6-mce", 0x800f845b);
    ASSERT_TRUE(own.has_value());
    const Durations lirc = TimingOf(codes.GetCodes()[0].text).GetRepeatMicroseconds();
    const Durations kernel = CIrTiming::FromCode(*own).GetRepeatMicroseconds();
    ASSERT_EQ(lirc.size(), kernel.size());
    // The last duration, the closing pause, is left out because the file's gap of 105000 sets its
    // own frame length.
    for (std::size_t i = 0; i + 1 < kernel.size(); ++i)
        EXPECT_NEAR(lirc[i], kernel[i], 30.0) << i;
}

TEST(LircReader, ARepeatCodeFollowsTheFrameOnce) {
    std::string text = NecDecoded;
    // A repeat line and CONST_LENGTH are inserted before the gap, and the gap then becomes 108000.
    // With CONST_LENGTH that value is the length of the whole frame.
    text.replace(text.find("  gap"), 0, "  repeat 9000 2250\n  flags SPACE_ENC|CONST_LENGTH\n");
    text.replace(text.find("gap         40000"), 17, "gap 108000");
    const CIrFileCodes codes = Read(text);
    // Both codes of the edited remote must still be read.
    ASSERT_EQ(codes.GetCodes().size(), 2u) << codes.GetError();
    const CIrTiming timing = TimingOf(codes.GetCodes()[0].text);
    std::uint64_t frame = 0;
    for (std::uint32_t us : timing.GetOnceMicroseconds())
        frame += us;
    // The full frame goes out once, and together with its pause it fills the 108000 us frame
    // length.
    EXPECT_NEAR(static_cast<double>(frame), 108000, 30);
    const Durations repeat = timing.GetRepeatMicroseconds();
    // The repeat sequence is just the repeat burst, 9000 on and 2250 off, then the 560 ptrail
    // pulse and a pause that fills up the 108000.
    ASSERT_EQ(repeat.size(), 4u);
    EXPECT_NEAR(repeat[0], 9000, 27);
    EXPECT_NEAR(repeat[1], 2250, 27);
    EXPECT_NEAR(repeat[2], 560, 27);
    EXPECT_NEAR(repeat[3], 108000 - 9000 - 2250 - 560, 30);
}

TEST(LircReader, ReadsEveryRemoteOfAFileAndRefusesWhatCannotBeSent) {
    // The "\r\n" joins the remotes with a Windows line break. Receiver-only has zero one and zero
    // timings, xmp uses the XMP flag, and the third remote has no name and 600 raw durations. Only
    // the two NEC codes are expected to be sendable.
    const std::string text = std::string(NecDecoded) + "\r\n" + R"(begin remote
  name  receiver-only
  bits  16
  eps   30
  one   0 0
  zero  0 0
  gap   132799
  begin codes
    KEY_1  0x0001
  end codes
end remote
begin remote
  name  xmp
  bits  32
  flags XMP
  one   210 760
  zero  210 135
  begin codes
    KEY_2  0x0002
  end codes
end remote
begin remote
  begin raw_codes
    name KEY_3
)" + std::string(300, ' ') + [] {
        // 600 durations of 500 us make the unnamed remote's single raw code too long to send.
        std::string many;
        for (int i = 0; i < 600; ++i)
            many += "500 ";
        return many;
    }() + "\n  end raw_codes\nend remote\n";
    const CIrFileCodes codes = Read(text);
    ASSERT_FALSE(codes.HasError()) << codes.GetError();
    EXPECT_EQ(codes.GetCodes().size(), 2u);
    // Problems keep the file's order: NoTimings, then Unsupported, then TooLong.
    ASSERT_EQ(codes.GetProblems().size(), 3u);
    const CIrFileCodes::Problem& receiver = codes.GetProblems()[0];
    EXPECT_EQ(receiver.remote, "receiver-only");
    EXPECT_EQ(receiver.function, "KEY_1");
    EXPECT_EQ(receiver.kind, Refusal::NoTimings);
    EXPECT_NE(receiver.reason.find("receiver-only"), std::string::npos) << receiver.reason;
    EXPECT_EQ(codes.GetProblems()[1].kind, Refusal::Unsupported);
    EXPECT_NE(codes.GetProblems()[1].reason.find("XMP"), std::string::npos);
    EXPECT_EQ(codes.GetProblems()[2].kind, Refusal::TooLong);
    EXPECT_EQ(codes.GetProblems()[2].remote, "file name"); // the remote has no name
}

TEST(LircReader, AFileOfTooManyCodesKeepsTheFirstOnes) {
    std::string text = "begin remote\nname x\nbits 8\none 560 1690\nzero 560 560\n"
                       "begin codes\n";
    // MaxEntries + 1 codes go in, so exactly one is over the limit.
    for (std::size_t i = 0; i <= CIrFileCodes::MaxEntries; ++i)
        text += "K 0x1\n";
    const CIrFileCodes codes = Read(text + "end codes\nend remote\n");
    EXPECT_EQ(codes.GetCodes().size(), CIrFileCodes::MaxEntries);
    EXPECT_EQ(codes.GetErrorLine(), 7 + static_cast<int>(CIrFileCodes::MaxEntries));
    EXPECT_EQ(codes.GetError(), "more than 100000 codes in one file");
}

struct ErrorCase {
    const char* label;
    std::string text;
    int line;
    const char* message;
};

class LircErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(LircErrors, NameTheLine) {
    const CIrFileCodes codes = Read(GetParam().text);
    ASSERT_TRUE(codes.HasError());
    EXPECT_EQ(codes.GetErrorLine(), GetParam().line);
    // Unlike the keymap errors, LIRC error messages must match exactly.
    EXPECT_EQ(codes.GetError(), GetParam().message);
}

// Unclosed names both the last line read (5) and the line where its remote began (2). The Empty
// and OnlyIncludes cases expect "no remote with codes in the file", so an include line adds no
// remote.
INSTANTIATE_TEST_SUITE_P(
    Files, LircErrors,
    testing::Values(ErrorCase{"NotLirc", "# comment\nhello\n", 2, "\"begin remote\" expected"},
                    ErrorCase{"Unclosed", "\nbegin remote\nname x\nbegin codes\nA 1\n", 5,
                              "the file ends inside the remote begun on line 2"},
                    ErrorCase{"BadBits", "begin remote\nbits many\n", 2,
                              "bits: a number of bits from 0 to 64 is needed"},
                    ErrorCase{"BadPair", "begin remote\none 560\n", 2,
                              "one: a pulse and a space are needed"},
                    ErrorCase{"BadCode", "begin remote\nbegin codes\nKEY 0xZZ\n", 3,
                              "the code \"0xZZ\" of KEY is not a number"},
                    ErrorCase{"NestedRemote", "begin remote\nbegin remote\n", 2,
                              "\"begin remote\" inside a remote"},
                    ErrorCase{"RawBeforeName", "begin remote\nbegin raw_codes\n100 200\n", 3,
                              "durations before the first \"name\" of the raw codes"},
                    ErrorCase{"HugeLine", "begin remote\n" + std::string(70000, 'x') + "\n", 2,
                              "the line is longer than 65536 bytes"},
                    ErrorCase{"Empty", "# nothing\n", 1, "no remote with codes in the file"},
                    ErrorCase{"OnlyIncludes", "include \"/etc/passwd\"\n", 1,
                              "no remote with codes in the file"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.label; });

} // namespace

/*
 * Checks the one-line text form of IR codes. Each TextCase string goes through both
 * CIrCode::FromText and RIS_IsIRvalid, and the two must agree on whether it is accepted. A
 * rejected text must also leave a fault message that contains the case's expected fragment. The
 * accepted cases cover the 5000, 5001 and 6000 predefined forms and the raw 0000 and unmodulated
 * 0100 codes. Two further tests check word parsing and formatting in CIrText, and how a raw code's
 * data is split into once and repeat words.
 */
#include "IrCode.h"
#include "IrText.h"
#include "RisLibrary.h"

#include <gtest/gtest.h>

namespace {

// A text of the given preamble followed by count copies of word.
std::string TextWith(const std::string& preamble, std::size_t count, const char* word) {
    // Builds long codes without writing them out. TextWith("0000 0073 0080 0080", 512, "0010")
    // gives the four header words and then 512 data words, which are the 128 once pairs plus 128
    // repeat pairs that the counts promise.
    std::string text = preamble;
    for (std::size_t i = 0; i < count; ++i)
        text += std::string(" ") + word;
    return text;
}

// One parameter of the validity suite. The label becomes the test name, so it must be unique and
// usable as a gtest identifier.
struct TextCase {
    const char* label;
    std::string text;
    const char* faultPart; // nullptr: valid
};

class IrTextValidity : public testing::TestWithParam<TextCase> {};

TEST_P(IrTextValidity, AcceptsOnlyWellFormedCodes) {
    const TextCase& c = GetParam();
    std::string fault;
    // The fault text is read only when faultPart is set, and the test searches it for faultPart
    // anywhere, so a case needs only a distinctive fragment of the message.
    const std::optional<CIrCode> code = CIrCode::FromText(c.text, &fault);
    // The library check and the CIrCode parser are held to the same verdict, and the text is
    // streamed so that a failure shows which case it was.
    EXPECT_EQ(RIS_IsIRvalid(c.text), c.faultPart == nullptr) << c.text;
    if (c.faultPart) {
        EXPECT_FALSE(code.has_value());
        EXPECT_NE(fault.find(c.faultPart), std::string::npos) << "fault was: " << fault;
    } else {
        ASSERT_TRUE(code.has_value()) << fault;
    }
}

// Character positions in the messages count from 0: the tab in "5000\t0000" is character 4. A
// leading or trailing blank, or a short word, breaks the length check first. DoubleBlank and
// LongWord each drop a character so the length still fits and the per-character check is reached.
const TextCase TextCases[] = {
    // Accepted forms.
    {"Rc5", "5000 0000 0000 0001 0005 000c", nullptr},
    {"Rc5AtItsLimitsWith36kHzWord", "5000 0073 0000 0001 001f 007f", nullptr},
    {"Rc5x", "5001 0000 0000 0002 001f 007f 003f 0000", nullptr},
    {"Rc6", "6000 0000 0000 0001 00ff 00ff", nullptr},
    {"RawOnceAndRepeat", "0000 006d 0001 0001 0010 0020 0030 0040", nullptr},
    {"RawCapitals", "0000 006D 0000 0001 00AB 00CD", nullptr},
    {"Unmodulated", "0100 0073 0000 0001 0010 0020", nullptr},
    {"RawAt512DataWords", TextWith("0000 0073 0080 0080", 512, "0010"), nullptr},
    // The text form.
    {"Empty", "", "empty"},
    {"LeadingBlank", " 5000 0000 0000 0001 0005 000c", "length"},
    {"TrailingBlank", "5000 0000 0000 0001 0005 000c ", "length"},
    {"DoubleBlank", "5000  0000 0000 0001 0005 000", "character 5 is not a hex digit"},
    {"Tab", "5000\t0000 0000 0001 0005 000c", "character 4 is not a single blank"},
    {"LineBreak", "5000 0000 0000 0001\n0005 000c", "character 19 is not a single blank"},
    {"ShortWord", "500 0000 0000 0001 0005 000c", "length"},
    {"LongWord", "50000 000 0000 0001 0005 000c", "character 4 is not a single blank"},
    {"HexPrefix", "0x50 0000 0000 0001 0005 000c", "character 1 is not a hex digit"},
    {"NotHex", "5000 0000 0000 0001 0005 000g", "character 28 is not a hex digit"},
    // Counts.
    {"OnlyThreeWords", "0000 0073 0000", "fewer than the 4"},
    {"MissingWord", "0000 0073 0000 0001 0010", "5 words where the counts promise 6"},
    {"ExtraWord", "0000 0073 0000 0001 0010 0020 0030", "7 words where the counts promise 6"},
    {"Over512DataWords", TextWith("0000 0073 0081 0080", 514, "0010"), "more than 512"},
    // Formats.
    {"Rc6Mode6AWord", "6001 0000 0000 0002 0000 0000 0000 0000", "unknown format 6001"},
    {"UnknownFormat", "1234 0000 0000 0001 0005 000c", "unknown format 1234"},
    // Raw codes.
    {"RawWithoutCarrier", "0000 0000 0000 0001 0010 0020", "non-zero carrier"},
    {"UnmodulatedWithoutCarrier", "0100 0000 0000 0001 0010 0020", "non-zero carrier"},
    {"RawWithoutPairs", "0000 0073 0000 0000", "at least one burst pair"},
    {"RawZeroBurst", "0000 0073 0000 0001 0010 0000", "burst word 5 has zero length"},
    // Predefined forms.
    {"Rc5OtherCarrier", "5000 0067 0000 0001 0005 000c", "carrier word"},
    {"Rc5PairSentOnce", "5000 0000 0001 0000 0005 000c", "repeat pairs"},
    {"Rc5System32", "5000 0000 0000 0001 0020 000c", "system 32 is above 31"},
    {"Rc5Command128", "5000 0000 0000 0001 0005 0080", "command 128 is above 127"},
    {"Rc5xData64", "5001 0000 0000 0002 0005 000c 0040 0000", "data 64 is above 63"},
    {"Rc5xFourthWord", "5001 0000 0000 0002 0005 000c 0001 0001", "fourth word 1"},
    {"Rc5xAsOnePair", "5001 0000 0000 0001 0005 000c", "2 repeat pairs"},
    {"Rc6System256", "6000 0000 0000 0001 0100 0000", "system 256 is above 255"},
    {"Rc6Command256", "6000 0000 0000 0001 0000 0100", "command 256 is above 255"},
};

// The label names each instance, such as Cases/IrTextValidity.AcceptsOnlyWellFormedCodes/Rc5.
INSTANTIATE_TEST_SUITE_P(Cases, IrTextValidity, testing::ValuesIn(TextCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Parsing ignores hex case, formatting always writes lower case, and an empty word list formats as
// an empty string.
TEST(IrText, ReadsWordsInEitherCaseAndWritesLowerCase) {
    const auto words = CIrText::ParseWords("0000 Abcd ffFF 0073");
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(*words, (std::vector<std::uint16_t>{0x0000, 0xABCD, 0xFFFF, 0x0073}));
    EXPECT_EQ(CIrText::FormatWords(*words), "0000 abcd ffff 0073");
    EXPECT_EQ(CIrText::FormatWords({}), "");
}

TEST(IrCode, SplitsTheDataIntoOnceAndRepeatSequences) {
    // The header 0000 0073 0001 0002 promises 1 once pair and 2 repeat pairs. The first two data
    // words (10, 20) become the once sequence and the next four (30 to 60) the repeat sequence,
    // and ToText must give back the input exactly.
    const auto code = CIrCode::FromText("0000 0073 0001 0002 000a 0014 001e 0028 0032 003c");
    ASSERT_TRUE(code.has_value());
    EXPECT_TRUE(code->IsRaw());
    EXPECT_EQ(code->GetCarrierWord(), 0x73);
    const std::vector<std::uint16_t> once(code->GetOnceWords().begin(), code->GetOnceWords().end());
    const std::vector<std::uint16_t> repeat(code->GetRepeatWords().begin(),
                                            code->GetRepeatWords().end());
    EXPECT_EQ(once, (std::vector<std::uint16_t>{10, 20}));
    EXPECT_EQ(repeat, (std::vector<std::uint16_t>{30, 40, 50, 60}));
    EXPECT_EQ(code->ToText(), "0000 0073 0001 0002 000a 0014 001e 0028 0032 003c");
}

} // namespace

/*
 * Checks CIrCodeGenerator. GenerateRc56 and GenerateRcmm build a name and hex words from RC5,
 * RC5x, RC6, RC6 mode 6A or RC-MM fields, and ToText writes those words as text. The RC6 mode 6A
 * tests read the words back into half-bit levels to check leader, mode and payload bits. The same
 * outputs must pass RIS_IsIRvalid and survive the SIF round trip. CheckRc56 and CheckRcmm are
 * checked through a CScriptedPrompt: they report the first field out of range and show one
 * warning.
 */
#include "IrCodeGenerator.h"
#include "RisLibrary.h"
#include "ScriptedPrompt.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

using Mode = CIrCodeGenerator::Mode;
using Field = CIrCodeGenerator::Field;

struct NamedCase {
    Mode mode;
    CIrCodeGenerator::Rc56Values values;
    const char* name;
    const char* text;
};

TEST(IrGenerator, PredefinedFormsCarryTheParameters) {
    // For the predefined forms the fields appear as data words: 5 and 12 become 0005 and 000c. The
    // fourth word counts pairs, so RC5x's three values fill two pairs, padded with 0000.
    const NamedCase cases[] = {
        {Mode::Rc5, {0, 5, 12, 0}, "RC5 5 12", "5000 0000 0000 0001 0005 000c"},
        {Mode::Rc6Mode0, {0, 255, 128, 0}, "RC6 255 128", "6000 0000 0000 0001 00ff 0080"},
        {Mode::Rc5x, {0, 31, 127, 63}, "RC5x 31 127 63", "5001 0000 0000 0002 001f 007f 003f 0000"},
    };
    for (const NamedCase& c : cases) {
        const auto generated = CIrCodeGenerator::GenerateRc56(c.mode, c.values);
        EXPECT_EQ(generated.name, c.name);
        EXPECT_EQ(CIrCodeGenerator::ToText(generated.words), c.text);
        EXPECT_TRUE(RIS_IsIRvalid(c.text));
    }
}

TEST(IrGenerator, RcmmIsRawTimingOfTwoBitSymbols) {
    const auto generated = CIrCodeGenerator::GenerateRcmm({1, 2, 255});
    EXPECT_EQ(generated.name, "RC-MM 1 2 255");
    // This is raw timing with eight pairs: the header 000f 000a, then one pair per 2-bit symbol,
    // then the 0006 007a trailer. A symbol of value v is a 0006 burst and an off word of 0x0a +
    // 6v. Mode 1 gives 0010, address 2 gives 0016, and data 255 gives four 001c.
    EXPECT_EQ(CIrCodeGenerator::ToText(generated.words),
              "0000 0073 0008 0000 000f 000a 0006 0010 0006 0016 0006 001c 0006 001c 0006 001c "
              "0006 001c 0006 007a");
    // Data 0x1b = 00 01 10 11, most significant group first.
    const auto mixed = CIrCodeGenerator::GenerateRcmm({0, 3, 0x1b});
    EXPECT_EQ(CIrCodeGenerator::ToText(mixed.words),
              "0000 0073 0008 0000 000f 000a 0006 000a 0006 001c 0006 000a 0006 0010 0006 0016 "
              "0006 001c 0006 007a");
}

// The half-bit levels of a raw RC6 mode 6A code: each word is a run of word / 16 half-bits,
// on and off in turn.
std::vector<bool> Levels(const std::vector<std::uint16_t>& words) {
    // The four header words are skipped. The first data word is on, and the words then alternate
    // off and on.
    std::vector<bool> levels;
    for (std::size_t i = 4; i < words.size(); ++i)
        levels.insert(levels.end(), words[i] / 16, (i - 4) % 2 == 0);
    return levels;
}

// Reads count bits at half-bit position from levels, a 1 being on then off.
unsigned ReadBits(const std::vector<bool>& levels, std::size_t& position, int count) {
    // Reads most significant bit first. position is passed by reference, so calls one after
    // another read consecutive fields.
    unsigned value = 0;
    for (int i = 0; i < count; ++i, position += 2) {
        EXPECT_NE(levels.at(position), levels.at(position + 1)) << "not a bit at " << position;
        value = value * 2 + (levels[position] ? 1 : 0);
    }
    return value;
}

TEST(IrGenerator, Rc6Mode6AAllZerosGivesSixtyWordsFillingTheFrame) {
    const auto generated = CIrCodeGenerator::GenerateRc56(Mode::Rc6Mode6A, {0, 0, 0, 0});
    EXPECT_EQ(generated.name, "RC6A 0 0 0");
    const std::vector<std::uint16_t>& words = generated.words;
    // Four header words, then 30 pairs as the fourth word promises: 4 + 60 = 64.
    ASSERT_EQ(words.size(), 64u);
    EXPECT_EQ(std::vector<std::uint16_t>(words.begin(), words.begin() + 4),
              (std::vector<std::uint16_t>{0x0000, 0x0073, 0x0000, 30}));
    // The data words add to 3840 units, which is 240 half-bits of 16. The payload takes only part
    // of these, and the rest is padding.
    EXPECT_EQ(std::accumulate(words.begin() + 4, words.end(), 0u), 3840u);
    const std::vector<std::uint16_t> opening = {0x60, 0x20, 0x10, 0x10, 0x10, 0x10,
                                                0x10, 0x20, 0x10, 0x20, 0x20, 0x10};
    // In half-bits: a leader of 6 on (0x60) and 2 off, a start bit 1, mode bits 1 1 0, and a
    // trailer 0 0 1 1 of double length. The last word, 0x10, is the off half that opens customer
    // bit 0.
    EXPECT_EQ(std::vector<std::uint16_t>(words.begin() + 4, words.begin() + 16), opening);
    EXPECT_TRUE(RIS_IsIRvalid(CIrCodeGenerator::ToText(words)));
}

struct CustomerCase {
    int customer;
    int bits;
};

TEST(IrGenerator, Rc6Mode6ACustomerCodeTakesSixteenBitsAbove127) {
    for (const CustomerCase c : {CustomerCase{0, 8}, CustomerCase{127, 8}, CustomerCase{32768, 16},
                                 CustomerCase{40000, 16}, CustomerCase{65535, 16}}) {
        const auto generated =
            CIrCodeGenerator::GenerateRc56(Mode::Rc6Mode6A, {c.customer, 0xa5, 0x3c, 0});
        EXPECT_EQ(generated.name, "RC6A " + std::to_string(c.customer) + " 165 60");
        const std::vector<bool> levels = Levels(generated.words);
        // The same 20 half-bits as the opening above: leader, start bit, mode 110 and the double
        // trailer.
        const std::vector<bool> header = {1, 1, 1, 1, 1, 1, 0, 0, 1, 0,
                                          1, 0, 1, 0, 0, 1, 0, 0, 1, 1};
        ASSERT_GE(levels.size(), header.size());
        EXPECT_EQ(std::vector<bool>(levels.begin(), levels.begin() + 20), header);
        std::size_t position = header.size();
        // The customer field is 8 bits wide up to 127 and 16 bits from 32768. The width is taken
        // from the case, so the fields after it line up only if the generator chose the same
        // width.
        EXPECT_EQ(ReadBits(levels, position, c.bits), static_cast<unsigned>(c.customer));
        EXPECT_EQ(ReadBits(levels, position, 8), 0xa5u);
        EXPECT_EQ(ReadBits(levels, position, 8), 0x3cu);
        const auto& words = generated.words;
        EXPECT_EQ(words.size() % 2, 0u);
        // An even word count means whole pairs, and the fourth word gives the number of pairs
        // after the header.
        EXPECT_EQ(words[3] * 2u, words.size() - 4);
        EXPECT_EQ(std::accumulate(words.begin() + 4, words.end(), 0u), 3840u);
    }
}

TEST(IrGenerator, WithoutAModeBuildsRc6Mode6A) {
    const CIrCodeGenerator::Rc56Values values = {200, 1, 2, 3};
    // Mode::None produces the same words as mode 6A.
    EXPECT_EQ(CIrCodeGenerator::GenerateRc56(Mode::None, values).words,
              CIrCodeGenerator::GenerateRc56(Mode::Rc6Mode6A, values).words);
    CScriptedPrompt prompt;
    // For Mode::None, 200 fails the mode 6A customer range.
    EXPECT_EQ(CIrCodeGenerator::CheckRc56(Mode::None, values, prompt), Field::CustomerCode);
}

// Whatever passes the range checks generates a valid code that survives the SIF form.
TEST(IrGenerator, EveryCheckedCodeIsValidAndRoundTrips) {
    // Every set of fields below lies inside the checked ranges. RC5x data is system × 2, at most
    // 62. The RC6A customers are the ends of both ranges, with paired command values. RC-MM takes
    // its mode and address from the low bits of data.
    std::vector<std::string> texts;
    for (int system = 0; system <= 31; ++system)
        for (int command = 0; command <= 127; command += 7)
            texts.push_back(CIrCodeGenerator::ToText(
                CIrCodeGenerator::GenerateRc56(Mode::Rc5x, {0, system, command, system * 2})
                    .words));
    for (int customer : {0, 1, 64, 127, 32768, 43690, 65535})
        for (int value : {0, 0x55, 0xaa, 0xff})
            texts.push_back(CIrCodeGenerator::ToText(
                CIrCodeGenerator::GenerateRc56(Mode::Rc6Mode6A, {customer, value, 255 - value, 0})
                    .words));
    for (int data = 0; data <= 255; data += 15)
        texts.push_back(CIrCodeGenerator::ToText(
            CIrCodeGenerator::GenerateRcmm({data % 4, (data / 4) % 4, data}).words));
    for (const std::string& text : texts) {
        std::vector<std::uint8_t> sif;
        ASSERT_TRUE(RIS_IR2SIF(text, sif)) << text;
        // Converting to SIF and back must give the same text, character for character.
        EXPECT_EQ(RIS_SIF2IR(sif), text);
    }
}

TEST(IrGenerator, TextFollowsTheCountsAndStopsAt512DataWords) {
    // The fourth word promises one pair, so only two data words are written and the extra 3 is
    // dropped.
    std::vector<std::uint16_t> words = {0, 0x73, 0, 1, 1, 2, 3}; // one word more than promised
    EXPECT_EQ(CIrCodeGenerator::ToText(words), "0000 0073 0000 0001 0001 0002");
    words = {0, 0x73, 0x100, 0x100};
    words.resize(4 + 1024, 0x10);
    const std::string text = CIrCodeGenerator::ToText(words);
    // The counts promise 512 pairs, or 1024 words, but only 512 data words are written. That is 4
    // header words of 4 digits and 3 blanks (19 characters) plus 5 characters for each data word:
    // 19 + 2560.
    EXPECT_EQ(text.size(), 4 * 5 - 1 + 512 * 5);
}

struct RangeCase {
    const char* label;
    Mode mode;
    CIrCodeGenerator::Rc56Values values;
    Field field;
    const char* message; // nullptr: accepted
};

class IrGeneratorRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(IrGeneratorRanges, ShowsTheFirstViolation) {
    const RangeCase& c = GetParam();
    CScriptedPrompt prompt;
    // CheckRc56 returns the first failing field, or None. Exactly one warning is shown on failure
    // and none when the values are accepted.
    EXPECT_EQ(CIrCodeGenerator::CheckRc56(c.mode, c.values, prompt), c.field);
    if (!c.message) {
        EXPECT_TRUE(prompt.GetShown().empty());
        return;
    }
    ASSERT_EQ(prompt.GetShown().size(), 1u);
    EXPECT_EQ(prompt.GetShown()[0].text, c.message);
    EXPECT_EQ(prompt.GetShown()[0].icon, CPrompt::Icon::Warning);
}

constexpr const char* Rc5System = "System value of RC5 code must be from [0, 31]";
constexpr const char* Rc5Command = "Command value of RC5 code must be from [0, 127]";
constexpr const char* Rc5xData = "Data value of RC5x code must be from [0, 63]";
constexpr const char* Rc6System = "System value of RC6 code must be from [0, 255]";
constexpr const char* Rc6Command = "Command value of RC6 code must be from [0, 255]";
constexpr const char* Customer =
    "Customer Code value of RC6 code must be from [0-127] or from [32768-65535]";

// Fields that a mode doesn't use go unchecked, as in RC5's 99999 and 99. Order matters: customer
// code is checked before system, system before command, and command before data. The mode 6A
// customer code is valid from 0 to 127 or from 32768 to 65535.
const RangeCase RangeCases[] = {
    {"Rc5InRange", Mode::Rc5, {99999, 31, 127, 99}, Field::None, nullptr},
    {"Rc5System32", Mode::Rc5, {0, 32, 0, 0}, Field::System, Rc5System},
    {"Rc5SystemBeforeCommand", Mode::Rc5, {0, -1, 128, 0}, Field::System, Rc5System},
    {"Rc5Command128", Mode::Rc5, {0, 0, 128, 0}, Field::Command, Rc5Command},
    {"Rc5xData64", Mode::Rc5x, {0, 0, 0, 64}, Field::Data, Rc5xData},
    {"Rc5xDataNegative", Mode::Rc5x, {0, 0, 0, -1}, Field::Data, Rc5xData},
    {"Rc5xCommandBeforeData", Mode::Rc5x, {0, 0, 200, 64}, Field::Command, Rc5Command},
    {"Rc6InRange", Mode::Rc6Mode0, {200, 255, 255, 99}, Field::None, nullptr},
    {"Rc6System256", Mode::Rc6Mode0, {0, 256, 0, 0}, Field::System, Rc6System},
    {"Rc6Command256", Mode::Rc6Mode0, {0, 0, 256, 0}, Field::Command, Rc6Command},
    {"Rc6ACustomer200", Mode::Rc6Mode6A, {200, 0, 0, 0}, Field::CustomerCode, Customer},
    {"Rc6ACustomerFirst", Mode::Rc6Mode6A, {128, 300, 300, 0}, Field::CustomerCode, Customer},
    {"Rc6ACustomer32767", Mode::Rc6Mode6A, {32767, 0, 0, 0}, Field::CustomerCode, Customer},
    {"Rc6ACustomer65536", Mode::Rc6Mode6A, {65536, 0, 0, 0}, Field::CustomerCode, Customer},
    {"Rc6ACustomerNegative", Mode::Rc6Mode6A, {-1, 0, 0, 0}, Field::CustomerCode, Customer},
    {"Rc6ACustomer127", Mode::Rc6Mode6A, {127, 0, 0, 0}, Field::None, nullptr},
    {"Rc6ACustomer32768", Mode::Rc6Mode6A, {32768, 0, 0, 0}, Field::None, nullptr},
    {"Rc6ACustomer40000", Mode::Rc6Mode6A, {40000, 255, 255, 0}, Field::None, nullptr},
    {"Rc6ACustomer65535", Mode::Rc6Mode6A, {65535, 0, 0, 0}, Field::None, nullptr},
    {"Rc6ASystemThenCommand", Mode::Rc6Mode6A, {0, 256, 256, 0}, Field::System, Rc6System},
    {"Rc6ACommand", Mode::Rc6Mode6A, {0, 0, 256, 0}, Field::Command, Rc6Command},
};

INSTANTIATE_TEST_SUITE_P(Cases, IrGeneratorRanges, testing::ValuesIn(RangeCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(IrGenerator, RcmmFieldsUseTheIntegerRangeCheck) {
    struct Case {
        CIrCodeGenerator::RcmmValues values;
        Field field;
        const char* message;
    };
    // RC-MM uses the generic integer message. Mode is checked before address and address before
    // data. When nothing is shown, LastText is empty.
    const Case cases[] = {
        {{3, 3, 255}, Field::None, nullptr},
        {{4, 9, 999}, Field::RcmmMode, "Please enter an integer between 0 and 3."},
        {{0, -1, 999}, Field::Address, "Please enter an integer between 0 and 3."},
        {{0, 0, 256}, Field::Data, "Please enter an integer between 0 and 255."},
    };
    for (const Case& c : cases) {
        CScriptedPrompt prompt;
        EXPECT_EQ(CIrCodeGenerator::CheckRcmm(c.values, prompt), c.field);
        EXPECT_EQ(prompt.LastText(), c.message ? c.message : "");
        EXPECT_LE(prompt.GetShown().size(), 1u);
    }
}

} // namespace

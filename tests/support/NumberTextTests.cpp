#include "NumberText.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// A text made by integer arithmetic alone: hundredths rounded to tenths, halves away from
// zero ("-0.25" for -25 gives "-0.3").
std::string TenthsOfHundredths(int hundredths) {
    const int magnitude = (std::abs(hundredths) + 5) / 10;
    const std::string sign = hundredths < 0 && magnitude > 0 ? "-" : "";
    return sign + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

} // namespace

// A field holds one whole number: blanks around it and a sign are allowed, anything else,
// and a number beyond the range of an int, is refused.
TEST(NumberText, ReadsAWholeNumberFromAField) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {" 7 ", 7},
        {"\t-3\t", -3},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"++5", std::nullopt},
        {"- 5", std::nullopt},
        {"5 6", std::nullopt},
        {"1x", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999", std::nullopt},
        {"\n5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CNumberText::ReadInt(c.text), c.value) << '"' << c.text << '"';
}

// A decimal field reads plain decimals with a point, whatever the user's locale.
TEST(NumberText, ReadsADecimalFromAField) {
    const struct {
        std::string text;
        std::optional<double> value;
    } cases[] = {
        {"1.5", 1.5},
        {" +2 ", 2.0},
        {"-0.25", -0.25},
        {"32", 32.0},
        {"0.", 0.0},
        {"", std::nullopt},
        {"1,5", std::nullopt},
        {"1.5.2", std::nullopt},
        {"1e3", std::nullopt},
        {"+-1", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1" + std::string(400, '0'), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CNumberText::ReadDouble(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, TheLeadingNumberOfATextOrZero) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"1.5 sec", 1.5}, {"  2 sec", 2.0}, {"+3 sec", 3.0}, {"-0.5s", -0.5},
                 {"sec", 0.0},     {"", 0.0},        {"+-3", 0.0},    {"inf", 0.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CNumberText::LeadingNumber(c.text), c.value) << c.text;
}

TEST(NumberText, OneDecimalRoundsHalvesAwayFromZero) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.0, "0.0"},   {0.2, "0.2"},       {32.0, "32.0"},   {0.05, "0.1"},
                 {0.25, "0.3"},  {1.24, "1.2"},      {1.26, "1.3"},    {-0.25, "-0.3"},
                 {-0.04, "0.0"}, {0.35f, "0.4"},     {32.85f, "32.9"}, {0.1f, "0.1"},
                 {2.25f, "2.3"}, {1000.05, "1000.1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CNumberText::OneDecimal(c.value), c.text) << c.value;
        EXPECT_EQ(CNumberText::OneDecimal(CNumberText::Tenths(c.value)), c.text) << c.value;
    }
}

// The configuration keeps seconds as floats: a value typed with two decimals shows the same
// tenth whether it comes from the field (a double) or back from the configuration (a float).
TEST(NumberText, EveryHundredthShowsItsTenthAsDoubleAndAsFloat) {
    for (int hundredths = -3300; hundredths <= 3300; ++hundredths) {
        const std::string typed = CNumberText::OneDecimal(hundredths / 100.0);
        const std::string kept = CNumberText::OneDecimal(static_cast<float>(hundredths / 100.0));
        ASSERT_EQ(typed, TenthsOfHundredths(hundredths)) << hundredths;
        ASSERT_EQ(kept, typed) << hundredths;
    }
}

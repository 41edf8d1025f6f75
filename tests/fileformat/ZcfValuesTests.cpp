/*
 * Checks the hand-written text-to-integer readers of CZcfValues with tables of cases, each pairing
 * an input with the optional value it must produce. ParseId takes only unsigned decimals that fit
 * a signed 32-bit value and allows whitespace around them. ParseInt and ParseHex are probed at
 * both ends of their ranges and with text left over after the number.
 */
#include "ZcfValues.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// 2147483647 is the largest int32 and is accepted, while 2147483648 is one past it and is refused.
// Longer values must be refused too, not cut down to 32 bits. Signs, inner spaces, trailing
// letters, a "0x" prefix and empty or blank text all give nullopt.
TEST(ZcfValues, IdsAreNonNegativeDecimalsThatFit) {
    const struct {
        const char* text;
        std::optional<std::int32_t> id;
    } cases[] = {
        {"0", 0},
        {"12", 12},
        {"007", 7},
        {" \t12\r\n", 12},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"4294967297", std::nullopt}, // would wrap to 1
        {"99999999999999999999", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"1 2", std::nullopt},
        {"3x", std::nullopt},
        {"0x10", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    // The streamed text prints only when an expectation fails. It quotes the input so that cases
    // that differ only in whitespace can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(CZcfValues::ParseId(c.text), c.id) << '"' << c.text << '"';
}

// Decimals and hexadecimals are read by hand, not by the library: the edges of their ranges and
// what is left over must still refuse as the library's conversion did.
TEST(ZcfValues, NumbersAreWholeWordsWithinTheirRange) {
    using Parse = std::optional<std::int32_t> (*)(std::string_view);
    // Each row names the reader it probes as a plain function pointer, so one table can cover both
    // ParseInt and ParseHex.
    const struct {
        Parse parse;
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {CZcfValues::ParseInt, " -5\n", -5},
        {CZcfValues::ParseInt, "007", 7},
        {CZcfValues::ParseInt, "-0", 0},
        {CZcfValues::ParseInt, "2147483647", 2147483647},
        {CZcfValues::ParseInt, "-2147483648", -2147483647 - 1},
        {CZcfValues::ParseInt, "2147483648", std::nullopt},
        {CZcfValues::ParseInt, "-2147483649", std::nullopt},
        {CZcfValues::ParseInt, "99999999999999999999", std::nullopt},
        {CZcfValues::ParseInt, "+5", std::nullopt},
        {CZcfValues::ParseInt, "-", std::nullopt},
        {CZcfValues::ParseInt, "--5", std::nullopt},
        {CZcfValues::ParseInt, "1 2", std::nullopt},
        {CZcfValues::ParseInt, "12a", std::nullopt},
        {CZcfValues::ParseInt, "", std::nullopt},
        {CZcfValues::ParseHex, "ff", 255},
        {CZcfValues::ParseHex, "0XaB", 0xAB},
        {CZcfValues::ParseHex, "ffffffff", -1},
        {CZcfValues::ParseHex, "000000010", 16},
        {CZcfValues::ParseHex, "-1", -1},
        {CZcfValues::ParseHex, "100000000", std::nullopt},
        {CZcfValues::ParseHex, "0x", std::nullopt},
        {CZcfValues::ParseHex, "fg", std::nullopt},
        {CZcfValues::ParseHex, "--1", std::nullopt},
        {CZcfValues::ParseHex, "", std::nullopt},
    };
    // The smallest int32 is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int. For hex, "ffffffff" fills all 32 bits and reads back as -1. "000000010" has nine
    // digits, but its leading zeros still leave 16. "100000000" needs nine significant digits and
    // is refused.
    for (const auto& c : cases)
        EXPECT_EQ(c.parse(c.text), c.value) << '"' << c.text << '"';
}

} // namespace

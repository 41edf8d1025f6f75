#include "ZcfValues.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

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
    for (const auto& c : cases)
        EXPECT_EQ(CZcfValues::ParseId(c.text), c.id) << '"' << c.text << '"';
}

} // namespace

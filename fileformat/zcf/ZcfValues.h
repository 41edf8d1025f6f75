#pragma once

#include "Color.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Reads the textual values of the configuration document. Every number is range-checked:
// text that does not hold a value of the expected kind answers nothing, so the caller keeps
// the model's default. Surrounding blanks and line breaks are ignored.
class CZcfValues {
public:
    // A few numbers, without allocating: positions, sizes and colours are read some hundred
    // thousand times from a large configuration.
    class Ints {
    public:
        static constexpr std::size_t Capacity = 3;
        std::size_t size() const { return m_count; }
        bool empty() const { return m_count == 0; }
        std::int32_t operator[](std::size_t i) const { return m_values[i]; }
        void push_back(std::int32_t value) { m_values[m_count++] = value; }

    private:
        std::array<std::int32_t, Capacity> m_values{};
        std::size_t m_count = 0;
    };

    // A non-negative 32-bit decimal id: "12". Signs, fractions, trailing text and values
    // above 2147483647 are refused.
    // The text ends at its first NUL, as the parser gives attribute values.
    static std::optional<std::int32_t> ParseId(const char* text);
    // A signed 32-bit decimal: "-5".
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    // A 32-bit hexadecimal, with or without "0x"; values above 0x7fffffff wrap into the
    // negative range and a leading minus negates, as the C library's strtoul does ("-1" is -1).
    static std::optional<std::int32_t> ParseHex(std::string_view text);
    // Up to `count` (at most three) blank-separated signed decimals, stopping at the first
    // token that is not one.
    static Ints ParseInts(std::string_view text, std::size_t count);
    // "red green blue" as decimals; each is taken modulo 256.
    static std::optional<ColorRef> ParseColor(std::string_view text);
    // The next blank-separated word from `at` on; `at` moves past it. Empty at the end.
    static std::string_view NextWord(std::string_view text, std::size_t& at);
    // The blank-separated words of a text, the first `limit` of them: a caller that needs a
    // few words does not pay for a list as long as the text.
    static std::vector<std::string_view> Split(std::string_view text, std::size_t limit = SIZE_MAX);
    static std::string_view Trim(std::string_view text);
};

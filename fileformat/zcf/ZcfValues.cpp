#include "ZcfValues.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The whole text as an unsigned number of the given base; nothing when any character is left
// over or the value does not fit.
std::optional<std::uint32_t> ParseUnsigned(std::string_view text, int base) {
    if (text.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

std::string_view CZcfValues::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> CZcfValues::Split(std::string_view text, std::size_t limit) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size() && words.size() < limit) {
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && !IsBlank(text[at]))
            ++at;
        if (at > start)
            words.push_back(text.substr(start, at - start));
    }
    return words;
}

// Ids are read for every element and every reference of a document: the text is walked once,
// without measuring it first.
std::optional<std::int32_t> CZcfValues::ParseId(const char* text) {
    constexpr std::uint32_t Largest = std::numeric_limits<std::int32_t>::max();
    while (IsBlank(*text))
        ++text;
    const char* digits = text;
    std::uint32_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        const auto digit = static_cast<std::uint32_t>(*text - '0');
        if (value > (Largest - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    if (text == digits)
        return std::nullopt;
    while (IsBlank(*text))
        ++text;
    if (*text != '\0')
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> CZcfValues::ParseInt(std::string_view text) {
    text = Trim(text);
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    if (text.empty())
        return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> CZcfValues::ParseHex(std::string_view text) {
    text = Trim(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    const auto value = ParseUnsigned(text, 16);
    if (!value)
        return std::nullopt;
    // Unsigned arithmetic wraps; the conversion to signed is modular since C++20.
    return static_cast<std::int32_t>(negative ? 0u - *value : *value);
}

// The words are taken one by one rather than split into a list first: positions, sizes and
// colours are read some hundred thousand times from a large configuration.
CZcfValues::Ints CZcfValues::ParseInts(std::string_view text, std::size_t count) {
    Ints values;
    count = std::min(count, Ints::Capacity);
    std::size_t at = 0;
    while (values.size() < count) {
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && !IsBlank(text[at]))
            ++at;
        if (at == start)
            break;
        const auto value = ParseInt(text.substr(start, at - start));
        if (!value)
            break;
        values.push_back(*value);
    }
    return values;
}

std::optional<ColorRef> CZcfValues::ParseColor(std::string_view text) {
    const Ints rgb = ParseInts(text, 3);
    if (rgb.size() < 3)
        return std::nullopt;
    return MakeColor(static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                     static_cast<std::uint8_t>(rgb[2]));
}

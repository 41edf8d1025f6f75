#include "ZcfValues.h"

#include <algorithm>
#include <limits>

namespace {

// Space, or one of '\t', '\n', '\v', '\f' and '\r', which stand together in ASCII.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The value of a decimal or hexadecimal digit; 16 for any other character.
std::uint32_t DigitValue(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<std::uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<std::uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<std::uint32_t>(c - 'A' + 10);
    return 16;
}

// The whole text as an unsigned number of the base, up to `largest`; nothing when any
// character is left over or the value does not fit. Written out rather than left to the
// library's conversion: numbers are read a million times from a large configuration, and the
// call cost more than the digits. The value cannot wrap: it is checked after every digit.
template <std::uint32_t Base>
std::optional<std::uint32_t> ParseUnsigned(std::string_view text, std::uint32_t largest) {
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        const std::uint32_t digit = DigitValue(c);
        if (digit >= Base)
            return std::nullopt;
        value = value * Base + digit;
        if (value > largest)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// The word scan, inlined into the loops of this file: they run a million times on a large
// configuration.
inline std::string_view WordAt(std::string_view text, std::size_t& at) {
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    const std::size_t start = at;
    while (at < text.size() && !IsBlank(text[at]))
        ++at;
    return text.substr(start, at - start);
}

// A signed decimal word, without blanks around it.
std::optional<std::int32_t> ParseDecimal(std::string_view word) {
    constexpr std::uint32_t Largest = std::numeric_limits<std::int32_t>::max();
    const bool negative = !word.empty() && word.front() == '-';
    if (negative)
        word.remove_prefix(1);
    // The negative range reaches one further.
    const auto value = ParseUnsigned<10>(word, negative ? Largest + 1 : Largest);
    if (!value)
        return std::nullopt;
    // Unsigned arithmetic wraps; the conversion to signed is modular since C++20.
    return static_cast<std::int32_t>(negative ? 0u - *value : *value);
}

} // namespace

std::string_view CZcfValues::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view CZcfValues::NextWord(std::string_view text, std::size_t& at) {
    return WordAt(text, at);
}

std::vector<std::string_view> CZcfValues::Split(std::string_view text, std::size_t limit) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (words.size() < limit) {
        const std::string_view word = WordAt(text, at);
        if (word.empty())
            break;
        words.push_back(word);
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
    // Checked after every digit, the value cannot wrap in 64 bits.
    std::uint64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + static_cast<std::uint32_t>(*text - '0');
        if (value > Largest)
            return std::nullopt;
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
    return ParseDecimal(Trim(text));
}

std::optional<std::int32_t> CZcfValues::ParseHex(std::string_view text) {
    text = Trim(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    const auto value = ParseUnsigned<16>(text, std::numeric_limits<std::uint32_t>::max());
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
        const std::string_view word = WordAt(text, at);
        if (word.empty())
            break;
        const auto value = ParseDecimal(word);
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

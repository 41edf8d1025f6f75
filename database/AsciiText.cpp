/*
 * Trims chosen characters from both ends of a text and compares texts with ASCII case folded.
 */
#include "AsciiText.h"

#include <algorithm>
#include <cctype>

std::string CAsciiText::Trimmed(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    // An empty or all-blank text gives an empty string.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

bool CAsciiText::EqualNoCase(std::string_view a, std::string_view b) {
    // Texts of different lengths are unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

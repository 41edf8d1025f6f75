/*
 * Converts between IR code text and 16-bit words. ParseWords checks the strict layout of four hex
 * digits per word and single blanks between words, and stops at the first fault with its character
 * position. FormatWords writes the same layout back in lower case.
 */
#include "IrText.h"

#include "TextFormat.h"

namespace {

constexpr std::size_t DigitsPerWord = 4;

void SetFault(std::string* fault, const std::string& text) {
    if (fault)
        *fault = text;
}

} // namespace

int CIrText::HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::vector<std::uint16_t>> CIrText::ParseWords(std::string_view text,
                                                              std::string* fault) {
    if (text.empty()) {
        SetFault(fault, "empty text");
        return std::nullopt;
    }
    // Words start at 0, 5, 10, ...; a word's blank follows at 4, 9, 14, ...
    if ((text.size() + 1) % (DigitsPerWord + 1) != 0) {
        SetFault(fault,
                 CTextFormat::Printf("length %zu is not a whole number of words", text.size()));
        return std::nullopt;
    }
    std::vector<std::uint16_t> words;
    words.reserve((text.size() + 1) / (DigitsPerWord + 1));
    for (std::size_t start = 0; start < text.size(); start += DigitsPerWord + 1) {
        unsigned value = 0;
        for (std::size_t i = start; i < start + DigitsPerWord; ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0) {
                SetFault(fault, CTextFormat::Printf("character %zu is not a hex digit", i));
                return std::nullopt;
            }
            // Four hex digits give at most 0xffff, so the cast to 16 bits below never loses bits.
            value = value * 16 + static_cast<unsigned>(digit);
        }
        const std::size_t separator = start + DigitsPerWord;
        // Only a position inside the text is checked, so the last word needs no blank after it.
        // Together with the length test, this leaves no room for trailing characters.
        if (separator < text.size() && text[separator] != ' ') {
            SetFault(fault, CTextFormat::Printf("character %zu is not a single blank", separator));
            return std::nullopt;
        }
        words.push_back(static_cast<std::uint16_t>(value));
    }
    return words;
}

std::string CIrText::FormatWords(const std::vector<std::uint16_t>& words) {
    std::string text;
    text.reserve(words.size() * (DigitsPerWord + 1));
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += CTextFormat::Printf("%04x", static_cast<unsigned>(words[i]));
    }
    return text;
}

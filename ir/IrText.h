#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The hex IR code text as a sequence of 16-bit words, without any meaning attached.
//
// The text is strict: each word is exactly four hex digits (either case), words are separated
// by exactly one blank (code 32), and nothing stands before the first word or after the last.
// Tabs, line breaks, doubled blanks, "0x" prefixes and short words are all refused. This is
// exactly what the IR code field's typing rule produces, so a code typed there either parses
// or is incomplete.
//
// The canonical text is the one FormatWords writes: lower-case digits, the same form the
// code generator writes.
class CIrText {
public:
    // The words of text, or nothing when it breaks the rule above; fault (when given) then
    // says what is wrong and where.
    static std::optional<std::vector<std::uint16_t>> ParseWords(std::string_view text,
                                                                std::string* fault = nullptr);
    // "%04x" words joined by single blanks.
    static std::string FormatWords(const std::vector<std::uint16_t>& words);

private:
    static int HexDigitValue(char c);
};

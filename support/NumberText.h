#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as the user types them into a field and reads them in the editor, independent of
// the user's locale, so that "1.5" always means one and a half.
//
// A field holds one number in plain decimal notation, with optional blanks (spaces or tabs)
// around it and an optional sign, "+" or "-". Anything else is no number: letters, a second
// sign, an exponent, a decimal comma, and a value beyond the range of its type.
class CNumberText {
public:
    static std::optional<int> ReadInt(std::string_view text);
    static std::optional<double> ReadDouble(std::string_view text);
    // The number at the start of a text, after blanks ("1.5 sec" gives 1.5); 0 when there is
    // none.
    static double LeadingNumber(std::string_view text);

    // The value rounded to tenths, halves away from zero (0.05 gives 0.1, -0.25 gives -0.3).
    // A value that a float holds exactly counts as the decimal the float was made from, since
    // the configuration keeps its seconds as floats: 0.35 kept as 0.3499999940... is 0.4.
    static double Tenths(double value);
    // Tenths(value) with exactly one decimal ("0.2", "32.0"): every seconds text.
    static std::string OneDecimal(double value);
};

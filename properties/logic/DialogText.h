#pragma once

#include <charconv>
#include <string>

// Numbers as the action dialogs read and show them: independent of the user's locale, so
// that "1.5" always means one and a half seconds.
class CDialogText {
public:
    // The caption of the dialogs' messages.
    static constexpr const char* Caption = "Tessaro";
    // A beep's or delay's duration out of range.
    static constexpr const char* DurationMessage =
        "The given duration is Invalid!\nPlease Enter a value Between 0.1 and 32.0";

    // A whole field: optional blanks around one number and nothing else. False when the
    // text is no number.
    static bool ReadInt(const std::string& text, int& value);
    static bool ReadDouble(const std::string& text, double& value);
    // The number at the start of a text ("1.5 sec" gives 1.5); 0 when there is none.
    static double LeadingNumber(const std::string& text);
    // The value with one decimal ("0.2"), halves rounded up: every delay and beep text, in
    // the lists and in the dialogs.
    static std::string OneDecimal(double value);
};

#pragma once

// Texts the action dialogs share. Their numbers are read and shown by CNumberText.
class CDialogText {
public:
    // The caption of the dialogs' messages.
    static constexpr const char* Caption = "Tessaro";
    // A beep's or delay's duration out of range.
    static constexpr const char* DurationMessage =
        "The given duration is Invalid!\nPlease Enter a value Between 0.1 and 32.0";
};

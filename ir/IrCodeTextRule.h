#pragma once

#include <string>

// The typing rule of the IR code field, run on every change of its text. The field holds hex
// digits in groups of four separated by single blanks; the rule refuses anything else and
// regroups what the user typed, moving the caret over the blanks it inserts.
class CIrCodeTextRule {
public:
    // The text and selection the field shows after the rule. accepted is false when the change
    // was refused and the previous text put back; an accepted change marks the code edited.
    struct Edit {
        std::string text;
        int selectionStart = 0;
        int selectionEnd = 0;
        bool accepted = false;
    };

    // previousText: the field's text before the change; changedText and the selection: the
    // field just after it.
    //  - Letters count in capitals, as the field turns typed letters into capitals.
    //  - Blanks and control characters (below code 32) are dropped.
    //  - Any character left other than 0-9 and A-F refuses the change: the previous text comes
    //    back and each end of the selection moves one position to the left.
    //  - Otherwise a blank goes between every four digits (at positions 4, 9, 14, ...; never
    //    after the last digit) and each end of the selection that falls on a multiple of 5
    //    moves one position to the right, past the blank inserted before it. The start of the
    //    field is not a position that moves.
    // Selection ends stay within the text shown.
    static Edit Apply(const std::string& previousText, const std::string& changedText,
                      int selectionStart, int selectionEnd);

private:
    static int Clamp(int position, const std::string& text);
    static int StepOverBlank(int position, const std::string& text);
};

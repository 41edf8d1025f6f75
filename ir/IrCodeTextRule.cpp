/*
 * Applies the IR code field's typing rule. Apply filters the changed text to capital hex digits,
 * regroups them in fours and moves the selection over inserted blanks, while Clamp and
 * StepOverBlank keep both ends of the selection inside the text shown.
 */
#include "IrCodeTextRule.h"

#include <algorithm>

namespace {

constexpr int GroupDigits = 4;

bool IsHexCapital(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

char ToCapital(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

int CIrCodeTextRule::Clamp(int position, const std::string& text) {
    return std::clamp(position, 0, static_cast<int>(text.size()));
}

int CIrCodeTextRule::StepOverBlank(int position, const std::string& text) {
    // For example, typing a fifth digit into "1234" gives "1234 5", and a caret at 5 moves to 6,
    // after the new digit.
    if (position > 0 && position % (GroupDigits + 1) == 0)
        ++position;
    return Clamp(position, text);
}

CIrCodeTextRule::Edit CIrCodeTextRule::Apply(const std::string& previousText,
                                             const std::string& changedText, int selectionStart,
                                             int selectionEnd) {
    std::string digits;
    for (char c : changedText) {
        // The unsigned cast keeps bytes above 127 from being read as negative and dropped as
        // control characters.
        if (c == ' ' || static_cast<unsigned char>(c) < 32)
            continue;
        const char capital = ToCapital(c);
        if (!IsHexCapital(capital))
            return {previousText, Clamp(selectionStart - 1, previousText),
                    Clamp(selectionEnd - 1, previousText), false};
        digits += capital;
    }
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / GroupDigits);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % GroupDigits == 0)
            grouped += ' ';
        grouped += digits[i];
    }
    return {grouped, StepOverBlank(selectionStart, grouped), StepOverBlank(selectionEnd, grouped),
            true};
}

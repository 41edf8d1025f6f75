/*
 * Runs table cases through CIrCodeTextRule::Apply. Apply takes a field's text before and after an
 * edit, plus the selection, and returns the text to show, the selection to restore and whether the
 * edit was accepted. Accepted text keeps only hex digits, in capitals, in groups of four. Refused
 * edits bring back the previous text.
 */
#include "IrCodeTextRule.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// previous and changed are the text before and after the edit; start and end give the selection in
// changed. The remaining fields are the expected Edit.
struct RuleCase {
    const char* label;
    std::string previous;
    std::string changed;
    int start;
    int end;
    std::string text;
    int expectedStart;
    int expectedEnd;
    bool accepted;
};

class IrCodeTextRuleCases : public testing::TestWithParam<RuleCase> {};

TEST_P(IrCodeTextRuleCases, RegroupsOrRefuses) {
    const RuleCase& c = GetParam();
    const CIrCodeTextRule::Edit edit =
        CIrCodeTextRule::Apply(c.previous, c.changed, c.start, c.end);
    EXPECT_EQ(edit.text, c.text);
    EXPECT_EQ(edit.selectionStart, c.expectedStart);
    EXPECT_EQ(edit.selectionEnd, c.expectedEnd);
    EXPECT_EQ(edit.accepted, c.accepted);
}

// A caret after a group's fourth digit steps over the blank that regrouping adds, so "00000" at 5
// becomes 6. A refused non-ASCII character pulls the caret back over both of its UTF-8 bytes, from
// 4 to 2.
const RuleCase RuleCases[] = {
    {"PastedNonHexKeepsPrevious", "", "12g4", 4, 4, "", 0, 0, false},
    {"TypedNonHexStepsBack", "12", "12g", 3, 3, "12", 2, 2, false},
    {"RefusedSelectionMovesLeft", "0000 1111", "0000 1x111", 6, 8, "0000 1111", 5, 7, false},
    {"PastedEightDigits", "", "00000073", 8, 8, "0000 0073", 8, 8, true},
    {"FifthDigitStepsOverBlank", "0000", "00000", 5, 5, "0000 0", 6, 6, true},
    {"LastDigitOfSecondGroup", "0000 007", "0000 0073", 9, 9, "0000 0073", 9, 9, true},
    {"NinthDigitStepsOverBlank", "0000 0073", "0000 00731", 10, 10, "0000 0073 1", 11, 11, true},
    {"SmallLettersCountInCapitals", "", "abcdef", 6, 6, "ABCD EF", 6, 6, true},
    {"BlanksAndControlsDropped", "", "00 00\t0073\r\n", 12, 12, "0000 0073", 9, 9, true},
    {"DeleteAtStartKeepsCaret", "0000 1111", "000 1111", 0, 0, "0001 111", 0, 0, true},
    {"BackspaceOverBlankRestoresIt", "0000 1111", "00001111", 4, 4, "0000 1111", 4, 4, true},
    {"EmptiedField", "0000", "", 0, 0, "", 0, 0, true},
    {"NonAsciiRefused", "00", "00\xc3\xa9", 4, 4, "00", 2, 2, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, IrCodeTextRuleCases, testing::ValuesIn(RuleCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace

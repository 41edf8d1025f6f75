/*
 * Tests the IR code text rule and the CIrCodeEntry built on it. CIrCodeTextRule::Apply compares
 * the previous text with the changed text and its selection. It returns the text regrouped into
 * upper-case four-digit hex groups with an adjusted selection, or it refuses and keeps the
 * previous text. CIrCodeEntry holds the text, name, result message and CCode. OnTextChanged feeds
 * the rule and Ok converts the text to SIF bytes the way RIS_IR2SIF does. Learned and generated
 * codes replace the contents, and the single and held test calls drive sending, with device errors
 * worded by CDeviceLinkErrors.
 */
#include "ActionIRCode.h"
#include "DeviceLinkErrors.h"
#include "IrCodeEntry.h"
#include "IrCodeTextRule.h"
#include "RisLibrary.h"
#include "ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace {

// Input is the previous text, the changed text and the selection after the change. Output is the
// text, the selection and whether the change was accepted.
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

// On a refusal, the selection moves left by the number of bytes the change added: "12g" over "12"
// takes 3 to 2, and é adds two bytes, so 4 becomes 2. On acceptance, a grouping blank can push the
// caret: "00000" with the caret at 5 gives "0000 0" with the caret at 6. Deleting a blank regroups
// the digits, which brings the blank back.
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

// The label names each case.
INSTANTIATE_TEST_SUITE_P(Cases, IrCodeTextRuleCases, testing::ValuesIn(RuleCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Types keys one by one at the caret, as a user does.
std::string TypeKeys(CIrCodeEntry& entry, const std::string& keys) {
    // Starts at the end of the current text, so a second call keeps appending where the first one
    // stopped.
    int caret = static_cast<int>(entry.GetText().size());
    for (char key : keys) {
        std::string changed = entry.GetText();
        changed.insert(static_cast<std::size_t>(caret), 1, key);
        // Inserts each key at the caret and takes the next caret from the edit. A refused key
        // leaves the caret where it was, and a grouping blank moves it past the blank.
        caret = entry.OnTextChanged(changed, caret + 1, caret + 1).selectionStart;
    }
    // Typing only at the end must leave the caret at the end whether a key is accepted or refused.
    EXPECT_EQ(caret, static_cast<int>(entry.GetText().size())) << "caret left the end";
    return entry.GetText();
}

// In "12g4" the g is refused and typing goes on, so the result is "124". Twenty-three digits form
// six groups with a last group of three, and c becomes C.
TEST(IrCodeEntry, TypingKeepsGroupsAndCaretAtTheEnd) {
    CIrCodeEntry typed;
    EXPECT_EQ(TypeKeys(typed, "00000073"), "0000 0073");
    EXPECT_TRUE(typed.IsEdited());
    CIrCodeEntry refused;
    EXPECT_EQ(TypeKeys(refused, "12g4"), "124");
    CIrCodeEntry longer;
    EXPECT_EQ(TypeKeys(longer, "5000000000000001000500c"), "5000 0000 0000 0001 0005 00C");
}

// Ok before any edit gives Cancel and sets no result message.
TEST(IrCodeEntry, OkWithoutEditingCancels) {
    CIrCodeEntry entry;
    EXPECT_EQ(entry.Ok(), CIrCodeEntry::OkResult::Cancel);
    EXPECT_EQ(entry.GetResult(), "");
}

// Eight digits are not a full code. Ok stays open, shows "Invalid IR Code." and leaves the CCode
// empty.
TEST(IrCodeEntry, OkRefusesAnInvalidTextAndStays) {
    CIrCodeEntry entry;
    TypeKeys(entry, "00000073"); // an incomplete code
    EXPECT_EQ(entry.Ok(), CIrCodeEntry::OkResult::Stay);
    EXPECT_EQ(entry.GetResult(), "Invalid IR Code.");
    EXPECT_EQ(entry.GetCode().GetNrOfCodeElements(), 0);
}

// Once the last digit is typed, Ok stores exactly the bytes RIS_IR2SIF gives for the grouped text.
// GetIRInfo then fills a basic IR action with those bytes and a duration type and duration of
// zero.
TEST(IrCodeEntry, OkTakesTheSifOfATypedCode) {
    CIrCodeEntry entry;
    TypeKeys(entry, "50000000000000010005000");
    TypeKeys(entry, "c");
    EXPECT_EQ(entry.Ok(), CIrCodeEntry::OkResult::Ok);
    std::vector<std::uint8_t> sif;
    ASSERT_TRUE(RIS_IR2SIF("5000 0000 0000 0001 0005 000c", sif));
    EXPECT_EQ(entry.GetCode().GetElements(), sif);

    CActionIRCode action;
    entry.GetIRInfo(action);
    EXPECT_EQ(action.GetActionType(), CAction::TypeIRCode);
    EXPECT_EQ(action.GetIRCodeType(), CActionIRCode::IRBasic);
    EXPECT_EQ(action.GetDurationType(), 0);
    EXPECT_EQ(action.GetDuration(), 0);
    EXPECT_EQ(action.GetCode().GetElements(), sif);
}

// Setting a name counts as an edit, so Ok no longer cancels, yet the empty text still keeps the
// dialog open.
TEST(IrCodeEntry, NameChangeAloneCountsAsEdited) {
    CIrCodeEntry entry;
    entry.SetName("Power");
    EXPECT_TRUE(entry.IsEdited());
    EXPECT_EQ(entry.Ok(), CIrCodeEntry::OkResult::Stay); // but the empty text is no code
}

// Builds an action from bytes one element at a time, so the tests can pass bytes that are or are
// not a valid SIF.
CActionIRCode ActionWith(const std::vector<std::uint8_t>& bytes, const std::string& label) {
    CActionIRCode action;
    CCode code;
    for (std::uint8_t byte : bytes)
        code.AddCodeElement(byte);
    action.SetCode(code);
    action.SetLabel(label);
    return action;
}

// Valid SIF bytes fill in the text and name without counting as an edit, so Ok cancels. Bytes {1,
// 2, 3} are no SIF: the text and name stay empty, but the code keeps the bytes.
TEST(IrCodeEntry, PreloadsTextAndNameOnlyFromAValidSif) {
    std::vector<std::uint8_t> sif;
    ASSERT_TRUE(RIS_IR2SIF("6000 0000 0000 0001 000c 0022", sif));
    CIrCodeEntry entry;
    entry.SetIRInfo(ActionWith(sif, "Volume"));
    EXPECT_EQ(entry.GetText(), "6000 0000 0000 0001 000c 0022");
    EXPECT_EQ(entry.GetName(), "Volume");
    EXPECT_FALSE(entry.IsEdited());
    EXPECT_EQ(entry.Ok(), CIrCodeEntry::OkResult::Cancel);

    CIrCodeEntry database;
    database.SetIRInfo(ActionWith({1, 2, 3}, "From the database"));
    EXPECT_EQ(database.GetText(), "");
    EXPECT_EQ(database.GetName(), "");
    EXPECT_EQ(database.GetCode().GetElements(), (std::vector<std::uint8_t>{1, 2, 3}));
}

// A failed learn first leaves an error message. The generated code then clears it and sets the
// name from system 5 and command 12, the text, and the SIF of that text. No prompt is shown.
TEST(IrCodeEntry, GeneratedCodeReplacesNameTextAndCode) {
    CIrCodeEntry entry;
    entry.ApplyLearned(false, {}, "Error 0102");
    CScriptedPrompt prompt;
    entry.ApplyGenerated(CIrCodeGenerator::GenerateRc56(CIrCodeGenerator::Mode::Rc5, {0, 5, 12, 0}),
                         prompt);
    EXPECT_TRUE(prompt.GetShown().empty());
    EXPECT_EQ(entry.GetName(), "RC5 5 12");
    EXPECT_EQ(entry.GetText(), "5000 0000 0000 0001 0005 000c");
    EXPECT_EQ(entry.GetResult(), "");
    EXPECT_TRUE(entry.IsEdited());
    std::vector<std::uint8_t> sif;
    ASSERT_TRUE(RIS_IR2SIF(entry.GetText(), sif));
    EXPECT_EQ(entry.GetCode().GetElements(), sif);
}

// When the generated text cannot be converted, the prompt shows the conversion message and the
// code stays empty. The entry still counts as edited.
TEST(IrCodeEntry, UnconvertibleGeneratedCodeShowsItsMessage) {
    CIrCodeEntry entry;
    CScriptedPrompt prompt;
    // Unchecked values: system 40 is no RC5 code.
    entry.ApplyGenerated(CIrCodeGenerator::GenerateRc56(CIrCodeGenerator::Mode::Rc5, {0, 40, 1, 0}),
                         prompt);
    EXPECT_EQ(prompt.LastText(), "Error in IR to SIF conversion");
    EXPECT_EQ(entry.GetCode().GetNrOfCodeElements(), 0);
    EXPECT_TRUE(entry.IsEdited());
}

// A successful learn turns the bytes back into text and names the entry "Learned IR Code" only
// when it has no name yet, so "Mute" is kept.
TEST(IrCodeEntry, LearnedCodeBecomesTextAndCode) {
    std::vector<std::uint8_t> sif;
    ASSERT_TRUE(RIS_IR2SIF("0000 006d 0000 0001 0010 0020", sif));
    CIrCodeEntry entry;
    entry.ApplyLearned(true, sif, "");
    EXPECT_EQ(entry.GetName(), "Learned IR Code");
    EXPECT_EQ(entry.GetText(), "0000 006d 0000 0001 0010 0020");
    EXPECT_EQ(entry.GetResult(), "Learning successful");
    EXPECT_EQ(entry.GetCode().GetElements(), sif);
    EXPECT_EQ(entry.Ok(), CIrCodeEntry::OkResult::Ok);

    CIrCodeEntry named;
    named.SetName("Mute");
    named.ApplyLearned(true, sif, "");
    EXPECT_EQ(named.GetName(), "Mute");
}

// Bytes that fail as SIF still set the learned name, but they leave the code empty and show
// "Invalid IR Code."
TEST(IrCodeEntry, LearnedBytesThatAreNoSifAreRefused) {
    CIrCodeEntry entry;
    entry.ApplyLearned(true, {0x53, 0x01, 0x00}, "");
    EXPECT_EQ(entry.GetResult(), "Invalid IR Code.");
    EXPECT_EQ(entry.GetName(), "Learned IR Code");
    EXPECT_EQ(entry.GetCode().GetNrOfCodeElements(), 0);
}

// A failed learn empties the typed text. The result comes from CDeviceLinkErrors, so code 0102
// gives the learn explanation even with text after it.
TEST(IrCodeEntry, FailedLearnShowsTheErrorAndEmptiesTheText) {
    CIrCodeEntry entry;
    TypeKeys(entry, "0000");
    entry.ApplyLearned(false, {}, "Error 0102 timeout");
    EXPECT_EQ(entry.GetText(), "");
    EXPECT_EQ(entry.GetResult(),
              "Operation Failed. (IR code could not be learned. Please try again.)");
}

// BeginSingleTest returns SIF bytes only for a text that converts; otherwise it shows "Invalid IR
// Code." EndSingleTest reports success as "IR Code sent." and words a failure through
// CDeviceLinkErrors.
TEST(IrCodeEntry, SingleTestSendsTheSifOrRefusesTheText) {
    CIrCodeEntry entry;
    TypeKeys(entry, "50000000000000010005000");
    EXPECT_FALSE(entry.BeginSingleTest().has_value());
    EXPECT_EQ(entry.GetResult(), "Invalid IR Code.");
    TypeKeys(entry, "c");
    const auto bytes = entry.BeginSingleTest();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(RIS_IsSIFvalid(*bytes));
    entry.EndSingleTest(true, "");
    EXPECT_EQ(entry.GetResult(), "IR Code sent.");
    entry.EndSingleTest(false, "Error 0010");
    EXPECT_EQ(entry.GetResult(),
              "Operation Failed. (Device not properly connected. Please check your connection.)");
}

// BeginSending returns the bytes, and SendingStarted(true) enters the sending state, which blocks
// a single test. A failed SendingStopped shows the device error and returns to idle. A later
// successful stop shows "IR Code sent." and leaves the sending state.
TEST(IrCodeEntry, HeldTestSendsUntilStopped) {
    CIrCodeEntry entry;
    TypeKeys(entry, "6000000000000001000c0022");
    ASSERT_TRUE(entry.BeginSending().has_value());
    entry.SendingStarted(true, "");
    EXPECT_EQ(entry.GetResult(), "Sending IR Code...");
    EXPECT_TRUE(entry.IsSending());
    EXPECT_FALSE(entry.IsIdle());
    EXPECT_FALSE(entry.BeginSingleTest().has_value()); // no single test while sending
    ASSERT_TRUE(entry.CanStopSending());
    entry.SendingStopped(false, "Error 0031");
    EXPECT_EQ(entry.GetResult(),
              "Operation Failed. (Communication with the device failed. Please retry.)");
    EXPECT_TRUE(entry.IsIdle());
    entry.SendingStopped(true, "");
    EXPECT_EQ(entry.GetResult(), "IR Code sent.");
    EXPECT_FALSE(entry.IsSending());
}

// A text that does not convert starts no held send, so there is nothing to stop.
TEST(IrCodeEntry, HeldTestOfAnInvalidTextSendsNothing) {
    CIrCodeEntry entry;
    TypeKeys(entry, "0000");
    EXPECT_FALSE(entry.BeginSending().has_value());
    EXPECT_EQ(entry.GetResult(), "Invalid IR Code.");
    EXPECT_FALSE(entry.CanStopSending());
}

// Each listed code, padded to four digits and followed by any text, must give "Operation Failed."
// with its explanation in parentheses.
TEST(DeviceLinkErrors, KnownCodesAddTheirExplanation) {
    const std::string connection = "Device not properly connected. Please check your connection.";
    const std::string communication = "Communication with the device failed. Please retry.";
    const std::string fileSystem = "Tessaro has detected a file system problem on your PC.";
    const std::pair<int, std::string> known[] = {
        {10, connection},
        {11, "Communication problem. Please restart the application."},
        {21, fileSystem},
        {24, fileSystem},
        {30, communication},
        {31, communication},
        {40, communication},
        {41, communication},
        {70, communication},
        {78, communication},
        {50, "The file to download is too big to fit into the device."},
        {61, "Clearing memory of the device failed. Please retry."},
        {101, "A device error occured."},
        {102, "IR code could not be learned. Please try again."},
        {103, "An unknown error occured."},
    };
    for (const auto& [code, message] : known) {
        // Codes below 100 get two zeros ("Error 0031") and codes from 100 get one ("Error 0102").
        const std::string error =
            "Error " + std::string(code < 100 ? "00" : "0") + std::to_string(code) + ": something";
        EXPECT_EQ(CDeviceLinkErrors::Text(error), "Operation Failed. (" + message + ")") << error;
    }
    // The code alone, with no trailing text, also matches.
    EXPECT_EQ(CDeviceLinkErrors::Text("Error 0050"),
              "Operation Failed. (The file to download is too big to fit into the device.)");
}

TEST(DeviceLinkErrors, OtherStringsGiveThePlainText) {
    // Short, unknown, signed, non-digit or blank-padded codes, and the empty string, must all give
    // the plain text with no explanation.
    for (const char* error :
         {"", "Error", "Error 005", "Error 0080", "Error 0020", "Error 0025", "Error 0069",
          "Error 0079", "Error 0104", "Error 0000", "Error 00x0", "Error -050", "Error  50 "}) {
        EXPECT_EQ(CDeviceLinkErrors::Text(error), "Operation Failed.") << error;
    }
}

} // namespace

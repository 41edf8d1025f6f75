/*
 * Tests the IR code entry dialog's model without any window: typed keys go through OnTextChanged,
 * which regroups the hex text and moves the caret, and Ok, GetCode and GetIRInfo turn valid text
 * into SIF bytes checked against RIS_IR2SIF. The tests also cover loading an existing action with
 * SetIRInfo, and replacing the code with ApplyGenerated or ApplyLearned, including when each may
 * rename it. Single and held sends are two-phase: a Begin call hands out the bytes or refuses, and
 * a later End, Started or Stopped call reports the device's answer as the result text.
 */
#include "ActionIRCode.h"
#include "IrCodeEntry.h"
#include "RisLibrary.h"
#include "ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace {

// Types keys one by one at the caret, as a user does.
std::string TypeKeys(CIrCodeEntry& entry, const std::string& keys) {
    // Typing always continues at the end of whatever text the entry already holds, so a second
    // call appends to the first.
    int caret = static_cast<int>(entry.GetText().size());
    for (char key : keys) {
        std::string changed = entry.GetText();
        changed.insert(static_cast<std::size_t>(caret), 1, key);
        // The entry may insert a group space or drop a refused key, so the caret comes from its
        // answer, not from the inserted count.
        caret = entry.OnTextChanged(changed, caret + 1, caret + 1).selectionStart;
    }
    // Each key was typed at the end, so wherever the entry puts the caret, it must land at the end
    // of the new text.
    EXPECT_EQ(caret, static_cast<int>(entry.GetText().size())) << "caret left the end";
    return entry.GetText();
}

TEST(IrCodeEntry, TypingKeepsGroupsAndCaretAtTheEnd) {
    CIrCodeEntry typed;
    // Eight digits become two groups of four: after the fourth digit the entry adds a space and
    // moves the caret past it.
    EXPECT_EQ(TypeKeys(typed, "00000073"), "0000 0073");
    EXPECT_TRUE(typed.IsEdited());
    CIrCodeEntry refused;
    // The non-hex key is dropped and the caret stays put, so the following digit joins the earlier
    // ones.
    EXPECT_EQ(TypeKeys(refused, "12g4"), "124");
    CIrCodeEntry longer;
    // Twenty-three digits make five full groups and a sixth of three, with the lowercase digit
    // shown in upper case.
    EXPECT_EQ(TypeKeys(longer, "5000000000000001000500c"), "5000 0000 0000 0001 0005 00C");
}

TEST(IrCodeEntry, OkWithoutEditingCancels) {
    CIrCodeEntry entry;
    // Nothing was edited, so Ok closes the dialog without a code and sets no message.
    EXPECT_EQ(entry.Ok(), CIrCodeEntry::OkResult::Cancel);
    EXPECT_EQ(entry.GetResult(), "");
}

TEST(IrCodeEntry, OkRefusesAnInvalidTextAndStays) {
    CIrCodeEntry entry;
    TypeKeys(entry, "00000073"); // an incomplete code
    EXPECT_EQ(entry.Ok(), CIrCodeEntry::OkResult::Stay);
    EXPECT_EQ(entry.GetResult(), "Invalid IR Code.");
    // A refused text leaves no code behind, so a caller cannot pick up bytes from an earlier
    // attempt.
    EXPECT_EQ(entry.GetCode().GetNrOfCodeElements(), 0);
}

TEST(IrCodeEntry, OkTakesTheSifOfATypedCode) {
    CIrCodeEntry entry;
    TypeKeys(entry, "50000000000000010005000");
    // The last digit completes the sixth group, and only then does the text parse.
    TypeKeys(entry, "c");
    EXPECT_EQ(entry.Ok(), CIrCodeEntry::OkResult::Ok);
    std::vector<std::uint8_t> sif;
    ASSERT_TRUE(RIS_IR2SIF("5000 0000 0000 0001 0005 000c", sif));
    EXPECT_EQ(entry.GetCode().GetElements(), sif);

    CActionIRCode action;
    entry.GetIRInfo(action);
    EXPECT_EQ(action.GetActionType(), CAction::TypeIRCode);
    EXPECT_EQ(action.GetIRCodeType(), CActionIRCode::IRBasic);
    // An entered code is a basic IR code with both duration fields zero.
    EXPECT_EQ(action.GetDurationType(), 0);
    EXPECT_EQ(action.GetDuration(), 0);
    EXPECT_EQ(action.GetCode().GetElements(), sif);
}

TEST(IrCodeEntry, NameChangeAloneCountsAsEdited) {
    CIrCodeEntry entry;
    entry.SetName("Power");
    EXPECT_TRUE(entry.IsEdited());
    // Editing the name alone does not let Ok through; the text must still parse as a code.
    EXPECT_EQ(entry.Ok(), CIrCodeEntry::OkResult::Stay); // but the empty text is no code
}

// Builds an action whose code holds the given bytes one element at a time, as a stored action
// would carry them.
CActionIRCode ActionWith(const std::vector<std::uint8_t>& bytes, const std::string& label) {
    CActionIRCode action;
    CCode code;
    for (std::uint8_t byte : bytes)
        code.AddCodeElement(byte);
    action.SetCode(code);
    action.SetLabel(label);
    return action;
}

TEST(IrCodeEntry, PreloadsTextAndNameOnlyFromAValidSif) {
    std::vector<std::uint8_t> sif;
    ASSERT_TRUE(RIS_IR2SIF("6000 0000 0000 0001 000c 0022", sif));
    CIrCodeEntry entry;
    entry.SetIRInfo(ActionWith(sif, "Volume"));
    EXPECT_EQ(entry.GetText(), "6000 0000 0000 0001 000C 0022");
    EXPECT_EQ(entry.GetName(), "Volume");
    EXPECT_FALSE(entry.IsEdited());
    // Opening an action counts as no edit, so Ok without changes cancels instead of storing the
    // same code again.
    EXPECT_EQ(entry.Ok(), CIrCodeEntry::OkResult::Cancel);

    CIrCodeEntry database;
    database.SetIRInfo(ActionWith({1, 2, 3}, "From the database"));
    // Bytes that are no SIF are kept as the code but shown neither as text nor as a name.
    EXPECT_EQ(database.GetText(), "");
    EXPECT_EQ(database.GetName(), "");
    EXPECT_EQ(database.GetCode().GetElements(), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(IrCodeEntry, GeneratedCodeReplacesNameTextAndCode) {
    CIrCodeEntry entry;
    // Sets an error message first, so the next check shows that generating clears it.
    entry.ApplyLearned(false, {}, "Error 0102");
    CScriptedPrompt prompt;
    entry.ApplyGenerated(CIrCodeGenerator::GenerateRc56(CIrCodeGenerator::Mode::Rc5, {0, 5, 12, 0}),
                         prompt);
    EXPECT_TRUE(prompt.GetShown().empty());
    // An empty name becomes the mode, the system and the command of the generated code.
    EXPECT_EQ(entry.GetName(), "RC5 5 12");
    EXPECT_EQ(entry.GetText(), "5000 0000 0000 0001 0005 000C");
    EXPECT_EQ(entry.GetResult(), "");
    EXPECT_TRUE(entry.IsEdited());
    std::vector<std::uint8_t> sif;
    ASSERT_TRUE(RIS_IR2SIF(entry.GetText(), sif));
    EXPECT_EQ(entry.GetCode().GetElements(), sif);
}

TEST(IrCodeEntry, UnconvertibleGeneratedCodeShowsItsMessage) {
    CIrCodeEntry entry;
    CScriptedPrompt prompt;
    // Unchecked values: system 40 is no RC5 code.
    entry.ApplyGenerated(CIrCodeGenerator::GenerateRc56(CIrCodeGenerator::Mode::Rc5, {0, 40, 1, 0}),
                         prompt);
    EXPECT_EQ(prompt.LastText(), "Error in IR to SIF conversion");
    EXPECT_EQ(entry.GetCode().GetNrOfCodeElements(), 0);
    // The failed conversion still counts as an edit, although the code is now empty.
    EXPECT_TRUE(entry.IsEdited());
}

TEST(IrCodeEntry, LearnedCodeBecomesTextAndCode) {
    std::vector<std::uint8_t> sif;
    ASSERT_TRUE(RIS_IR2SIF("0000 006d 0000 0001 0010 0020", sif));
    CIrCodeEntry entry;
    entry.ApplyLearned(true, sif, "");
    EXPECT_EQ(entry.GetName(), "Learned IR Code");
    EXPECT_EQ(entry.GetText(), "0000 006D 0000 0001 0010 0020");
    EXPECT_EQ(entry.GetResult(), "Learning successful");
    EXPECT_EQ(entry.GetCode().GetElements(), sif);
    EXPECT_EQ(entry.Ok(), CIrCodeEntry::OkResult::Ok);

    CIrCodeEntry named;
    named.SetName("Mute");
    named.ApplyLearned(true, sif, "");
    // A name the user typed before learning is kept.
    EXPECT_EQ(named.GetName(), "Mute");
}

TEST(IrCodeEntry, LearnedBytesThatAreNoSifAreRefused) {
    CIrCodeEntry entry;
    // These bytes fail the SIF check, yet the dialog's name for learned codes is set anyway.
    entry.ApplyLearned(true, {0x53, 0x01, 0x00}, "");
    EXPECT_EQ(entry.GetResult(), "Invalid IR Code.");
    EXPECT_EQ(entry.GetName(), "Learned IR Code");
    EXPECT_EQ(entry.GetCode().GetNrOfCodeElements(), 0);
}

// A failed learn says why and leaves the code the user had.
TEST(IrCodeEntry, FailedLearnShowsTheErrorAndKeepsTheText) {
    CIrCodeEntry entry;
    TypeKeys(entry, "0000");
    entry.ApplyLearned(false, {}, "Error 0102 timeout");
    // The typed text stays, and the learn error becomes a message the user can read.
    EXPECT_EQ(entry.GetText(), "0000");
    EXPECT_EQ(entry.GetResult(),
              "Operation Failed. (IR code could not be learned. Please try again.)");
}

// Generating or learning names the code only while the user gave it no name of their own; a
// name the dialog gave is replaced by the next one.
TEST(IrCodeEntry, ANameTheUserTypedIsKept) {
    std::vector<std::uint8_t> sif;
    ASSERT_TRUE(RIS_IR2SIF("0000 006d 0000 0001 0010 0020", sif));
    const auto rc5 = [](int system) {
        return CIrCodeGenerator::GenerateRc56(CIrCodeGenerator::Mode::Rc5, {0, system, 12, 0});
    };
    CScriptedPrompt prompt;

    CIrCodeEntry typed;
    typed.SetName("Vol up");
    typed.ApplyGenerated(rc5(5), prompt);
    EXPECT_EQ(typed.GetName(), "Vol up");
    EXPECT_EQ(typed.GetText(), "5000 0000 0000 0001 0005 000C");
    typed.ApplyLearned(true, sif, "");
    EXPECT_EQ(typed.GetName(), "Vol up");

    CIrCodeEntry empty;
    empty.ApplyGenerated(rc5(5), prompt);
    EXPECT_EQ(empty.GetName(), "RC5 5 12");
    // A name the dialog gave itself is replaced by the next generated one.
    empty.ApplyGenerated(rc5(6), prompt);
    EXPECT_EQ(empty.GetName(), "RC5 6 12");
    empty.ApplyLearned(true, sif, "");
    EXPECT_EQ(empty.GetName(), "Learned IR Code");
    // From here the name is the user's own, so later generated codes leave it alone.
    empty.SetName("Mine");
    empty.ApplyGenerated(rc5(7), prompt);
    EXPECT_EQ(empty.GetName(), "Mine");

    // A code opened for editing keeps its name too.
    CIrCodeEntry opened;
    opened.SetIRInfo(ActionWith(sif, "Power"));
    opened.ApplyGenerated(rc5(5), prompt);
    EXPECT_EQ(opened.GetName(), "Power");
}

TEST(IrCodeEntry, SingleTestSendsTheSifOrRefusesTheText) {
    CIrCodeEntry entry;
    TypeKeys(entry, "50000000000000010005000");
    // Five groups and three digits are incomplete, so no bytes are handed out for sending.
    EXPECT_FALSE(entry.BeginSingleTest().has_value());
    EXPECT_EQ(entry.GetResult(), "Invalid IR Code.");
    TypeKeys(entry, "c");
    const auto bytes = entry.BeginSingleTest();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(RIS_IsSIFvalid(*bytes));
    entry.EndSingleTest(true, "");
    EXPECT_EQ(entry.GetResult(), "IR Code sent.");
    // The device's error text is turned into a message for the user, and the earlier success
    // message is replaced.
    entry.EndSingleTest(false, "Error 0010");
    EXPECT_EQ(entry.GetResult(),
              "Operation Failed. (Device not properly connected. Please check your connection.)");
}

TEST(IrCodeEntry, HeldTestSendsUntilStopped) {
    CIrCodeEntry entry;
    TypeKeys(entry, "6000000000000001000c0022");
    ASSERT_TRUE(entry.BeginSending().has_value());
    entry.SendingStarted(true, "");
    EXPECT_EQ(entry.GetResult(), "Sending IR Code...");
    EXPECT_TRUE(entry.IsSending());
    EXPECT_FALSE(entry.IsIdle());
    // While a held send runs, a single test is refused, so the two sends never overlap.
    EXPECT_FALSE(entry.BeginSingleTest().has_value()); // no single test while sending
    ASSERT_TRUE(entry.CanStopSending());
    entry.SendingStopped(false, "Error 0031");
    EXPECT_EQ(entry.GetResult(),
              "Operation Failed. (Communication with the device failed. Please retry.)");
    // A failed stop still leaves the entry idle.
    EXPECT_TRUE(entry.IsIdle());
    entry.SendingStopped(true, "");
    EXPECT_EQ(entry.GetResult(), "IR Code sent.");
    EXPECT_FALSE(entry.IsSending());
}

TEST(IrCodeEntry, HeldTestOfAnInvalidTextSendsNothing) {
    CIrCodeEntry entry;
    TypeKeys(entry, "0000");
    // An invalid text never starts a held send, so there is nothing to stop.
    EXPECT_FALSE(entry.BeginSending().has_value());
    EXPECT_EQ(entry.GetResult(), "Invalid IR Code.");
    EXPECT_FALSE(entry.CanStopSending());
}

} // namespace

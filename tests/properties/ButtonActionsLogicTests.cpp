/*
 * Tests CButtonActionsLogic, the page logic that lists and edits the action list of a button or
 * hard key. Each test builds the action list scene on a document, and scripted dialogs give queued
 * answers where a user would. A scripted prompt and a per-test registry record messages and
 * remembered values. Each edit must come from a dialog answer or a key or list event. Every edit
 * must make exactly one undo step, keep the link counts of jump and link targets right, and leave
 * the document unmodified when it is refused or changes nothing.
 */
#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "ActionListDump.h"
#include "ActionListScene.h"
#include "ActionListScriptedDialogs.h"
#include "AppContext.h"
#include "BeepDialogLogic.h"
#include "ButtonActionsLogic.h"
#include "DelayDialogLogic.h"
#include "DocVorn.h"
#include "Hardkey.h"
#include "LinkAudit.h"
#include "ModelBuilder.h"
#include "NoFileDocumentIO.h"
#include "Registry.h"
#include "ScriptedPrompt.h"
#include "TemporaryConfigHome.h"
#include "TestActions.h"
#include "UndoRedo.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Logic = CButtonActionsLogic;
using Line = CActionLine;

// The action list scene with System first and a second hard key of Radio, Firm1 labelled "Up".
struct Scene : CActionListScene {
    // AddKey puts Firm1 after the scene's own keys of Radio. It is therefore Radio's last hard
    // key, and Vol+ comes just before it.
    explicit Scene(CDocVorn& document)
        : CActionListScene(document, true), firm(AddKey("Firm1", "Up")) {}

    CHardkey* firm;
};

class ButtonActions : public testing::Test {
protected:
    // A fresh registry name for each fixture keeps remembered values such as the last delay from
    // leaking between tests.
    ButtonActions() {
        CTemporaryConfigHome::Use();
        static int group = 0;
        registry = std::make_unique<CRegistry>("actions-test-" + std::to_string(++group));
        registry->Install();
        logic = std::make_unique<Logic>(dialogs, prompt, registry.get());
    }

    void ExpectLinksCounted() {
        const std::vector<std::string> wrong = CLinkAudit::Mismatches(doc);
        // The streamed message is only evaluated when the expectation fails, so front() is only
        // called on a non-empty list.
        EXPECT_TRUE(wrong.empty()) << wrong.front();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Line& line : logic->GetLines())
            texts.push_back(line.text);
        return texts;
    }
    int UndoCount() { return doc.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList); }
    // Selects the line showing the action at the index.
    void SelectIndex(int index) {
        // A line's index is its position in the owner's action list. It can differ from the line's
        // position, because actions that are not shown have no line.
        for (std::size_t l = 0; l < logic->GetLines().size(); ++l) {
            if (logic->GetLines()[l].index == index)
                logic->Select(static_cast<int>(l));
        }
    }

    // Initialised in declaration order: app needs prompt and io, doc needs app, and the scene
    // needs doc. The logic is made in the constructor, after dialogs and registry exist.
    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn doc{app};
    Scene s{doc};
    CActionListScriptedDialogs dialogs;
    std::unique_ptr<CRegistry> registry;
    std::unique_ptr<Logic> logic;
};

} // namespace

// ---- Lines ----

TEST_F(ButtonActions, EveryKindOfActionHasItsLine) {
    // A database code is listed as "IR Code" whatever label it carries.
    s.play->AddAction(CTestActions::IRCode(CActionIRCode::IRDatabase, "ignored"));
    s.play->AddAction(CTestActions::IRCode(CActionIRCode::IRBasic, "Power"));
    s.play->AddAction(CTestActions::IRCode(CActionIRCode::IRSpecificDatabase, ""));
    // An unused code gets no line, so action 3 is missing from the expected list.
    s.play->AddAction(CTestActions::IRCode(CActionIRCode::IRUnused, "never shown"));
    s.play->AddAction(CModelBuilder::Jump(s.tv, s.extra));
    s.play->AddAction(CModelBuilder::ButtonLink(s.radio, s.tuner, s.link));
    s.play->AddAction(CModelBuilder::KeyLink(s.radio, s.volume));
    s.play->AddAction(CModelBuilder::KeyLink(s.radio, s.firm));
    s.play->AddAction(CModelBuilder::DeviceLink(s.radio));
    s.play->AddAction(CTestActions::Beep(15.0f));
    s.play->AddAction(CTestActions::Delay(0.25f));
    // A jump with a device but no page has no line either, so action 11 is skipped and the last
    // beep keeps index 12.
    auto* broken = new CActionAlias; // a jump without its page
    broken->SetActionType(CAction::TypeAlias);
    broken->SetAliasType(CActionAlias::AliasJump);
    broken->SetFolderDevice(s.tv);
    s.play->AddAction(broken);
    s.play->AddAction(CTestActions::Beep(2.0f));
    logic->SetOwner(&doc, s.play);

    // Beep durations are stored in tenths of a second: 15 becomes "1.5 sec" and 2.0 becomes "0.2
    // sec". A 0.25-second delay is shown rounded to "0.3 sec". Link lines name the device, then
    // the page and button or the key's label.
    const std::vector<Line> expected = {
        {"IR Code", 2, 0},
        {"Power", 3, 1},
        {"IR Code", 4, 2},
        {"Jump to TV - Extra", 5, 4},
        {"Link to Radio - Tuner - Link", 6, 5},
        {"Link to Radio - Vol+", 6, 6},
        {"Link to Radio - Up", 6, 7},
        {"Link to Radio", 6, 8},
        {"Beep: 1.5 sec", 0, 9},
        {"Delay 0.3 sec", 1, 10},
        {"Beep: 0.2 sec", 0, 12},
    };
    EXPECT_EQ(logic->GetLines(), expected);
    EXPECT_EQ(logic->GetSelection(), -1);
    EXPECT_FALSE(doc.GetModified());
}

// Showing a list changes nothing: an unnamed code of bytes is listed as learned and keeps
// its empty name.
TEST_F(ButtonActions, AnUnnamedCodeIsListedAsLearnedWithoutChangingTheDocument) {
    // Empty-named basic codes on a button and on a device.
    s.play->AddAction(CTestActions::IRCode(CActionIRCode::IRBasic, ""));
    s.tv->AddAction(CTestActions::IRCode(CActionIRCode::IRBasic, ""));
    logic->SetOwner(&doc, s.play);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Learned IR Code"});
    logic->SetOwner(&doc, s.tv);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Learned IR Code"});
    EXPECT_EQ(dynamic_cast<CActionIRCode*>(s.play->GetAction(0))->GetLabel(), "");
    EXPECT_FALSE(doc.GetModified());
    EXPECT_EQ(UndoCount(), 0);
}

// ---- GIDs and modes ----

TEST_F(ButtonActions, TheGIDListAndTheModeFollowTheOwnersGID) {
    struct Case {
        std::int32_t gid;
        Logic::Mode mode;
        std::string chosen;
    };
    // GID -1 and GID 1 both count as plain actions, with "(NONE)" chosen. Two known GIDs open the
    // page in GID mode with their names chosen.
    const Case cases[] = {{-1, Logic::Mode::Actions, "(NONE)"},
                          {1, Logic::Mode::Actions, "(NONE)"},
                          {0x401, Logic::Mode::GID, "Home"},
                          {0x883, Logic::Mode::GID, "Battery Low Indication"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gid);
        s.play->SetGID(c.gid);
        logic->SetOwner(&doc, s.play);
        // The list is one "(NONE)" entry with value 0, followed by the document's GIDs in order.
        ASSERT_EQ(logic->GetGIDs().size(), static_cast<std::size_t>(doc.GetNrOfGIDs() + 1));
        EXPECT_EQ(logic->GetGIDs()[0].name, "(NONE)");
        EXPECT_EQ(logic->GetGIDs()[0].value, 0);
        EXPECT_EQ(logic->GetGIDs()[1].value, doc.GetGID(0).GetGID());
        EXPECT_EQ(logic->GetMode(), c.mode);
        ASSERT_GE(logic->GetGIDChoice(), 0);
        EXPECT_EQ(logic->GetGIDs()[static_cast<std::size_t>(logic->GetGIDChoice())].name, c.chosen);
        // Showing the page changes nothing, not even GID 1.
        EXPECT_EQ(s.play->GetGID(), c.gid);
    }
    EXPECT_FALSE(doc.GetModified());
    EXPECT_EQ(UndoCount(), 0);
}

// A mode switch that changes the GID changes what is saved: it marks the document, and undo
// takes it back to the saved state.
TEST_F(ButtonActions, ModeSwitchesApplyTheChoiceAsAnEditThatUndoes) {
    // The document starts unmodified, so the undo below can be checked to clear the modified flag
    // again.
    s.tv->SetGID(0x401);
    logic->SetOwner(&doc, s.tv);
    logic->OnActiontypeActions();
    EXPECT_EQ(logic->GetMode(), Logic::Mode::Actions);
    EXPECT_EQ(s.tv->GetGID(), -1);
    EXPECT_TRUE(doc.GetModified());
    // Undoing the only edit returns to the unmodified state.
    doc.OnEditUndo();
    EXPECT_EQ(s.tv->GetGID(), 0x401);
    EXPECT_FALSE(doc.GetModified());

    logic->UpdatePage();
    // The entry named "Page Up" is looked up by name, not by a fixed position in the list.
    int page = -1;
    for (std::size_t e = 0; e < logic->GetGIDs().size(); ++e) {
        if (logic->GetGIDs()[e].name == "Page Up")
            page = static_cast<int>(e);
    }
    doc.SetModified(false);
    // Choosing "Page Up" stores GID 0x403 on the device.
    logic->OnSelchangeGid(page);
    EXPECT_EQ(s.tv->GetGID(), 0x403);
    EXPECT_TRUE(doc.GetModified());
    // Switching to the GID mode applies the choice again: it is the GID already.
    const int before = UndoCount();
    // The device already carries the chosen GID, so switching to GID mode records no undo step.
    logic->OnActiontypeGids();
    EXPECT_EQ(UndoCount(), before);
    // Entry 0 is "(NONE)"; choosing it stores -1, not the listed value 0.
    logic->OnSelchangeGid(0);
    EXPECT_EQ(s.tv->GetGID(), -1);
}

// ---- Adding ----

TEST_F(ButtonActions, ABeepIsStoredInTenthsAndListed) {
    logic->SetOwner(&doc, s.play);
    // The answer gives frequency, volume and seconds. The 1.5 seconds is stored as 15 tenths.
    dialogs.beeps.push_back(CActionDialogs::Beep{2500, 126, 1.5});
    ASSERT_TRUE(logic->OnAddbeep());
    auto* beep = dynamic_cast<CActionBeep*>(s.play->GetAction(0));
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->GetActionType(), CAction::TypeBeep);
    EXPECT_EQ(beep->GetFrequency(), 2500);
    EXPECT_FLOAT_EQ(beep->GetVolume(), 126.0f);
    EXPECT_FLOAT_EQ(beep->GetDuration(), 15.0f);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Beep: 1.5 sec"});
    EXPECT_EQ(logic->GetSelection(), 0);
    EXPECT_TRUE(doc.GetModified());
    // The dialog opened with its defaults.
    EXPECT_EQ(dialogs.shownBeeps[0].frequency, 500);
    EXPECT_EQ(dialogs.shownBeeps[0].volume, 84);

    // A cancelled dialog returns false and adds nothing.
    dialogs.beeps.push_back(std::nullopt);
    EXPECT_FALSE(logic->OnAddbeep());
    EXPECT_EQ(s.play->GetNrOfActions(), 1);
}

TEST_F(ButtonActions, TheDelayDialogStartsAtTheRememberedDelay) {
    logic->SetOwner(&doc, s.menu);
    struct Case {
        const char* stored;
        double shown;
    };
    // Stored texts that are empty, unreadable or zero fall back to 0.5 seconds. A leading number
    // is read despite a leading space and trailing text.
    for (const Case& c : {Case{"", 0.5}, Case{"abc", 0.5}, Case{"0 sec", 0.5}, Case{" 2.5xyz", 2.5},
                          Case{"12 sec", 12.0}}) {
        SCOPED_TRACE(c.stored);
        registry->SaveRegistryText("Action Delay", c.stored);
        logic->OnAdddelay();
        EXPECT_DOUBLE_EQ(dialogs.shownDelays.back(), c.shown);
    }
    dialogs.delays.push_back(1.5);
    ASSERT_TRUE(logic->OnAdddelay());
    EXPECT_FLOAT_EQ(dynamic_cast<CActionDelay*>(s.menu->GetAction(0))->GetDelay(), 1.5f);
    // An accepted delay is remembered as text with one decimal and "sec". The next dialog then
    // opens at that value.
    EXPECT_EQ(registry->GetRegistryText("Action Delay"), "1.5 sec");
    logic->OnAdddelay();
    EXPECT_DOUBLE_EQ(dialogs.shownDelays.back(), 1.5);
}

// Opening a delay to edit it remembers it, even when the dialog is cancelled.
TEST_F(ButtonActions, EditingADelayRemembersIt) {
    s.menu->AddAction(CTestActions::Delay(2.25f));
    logic->SetOwner(&doc, s.menu);
    // No answer is queued, so the dialog is cancelled and nothing changes. The value is remembered
    // anyway.
    EXPECT_FALSE(logic->OnDblclkActions(0));
    // The remembered text is rounded to one decimal (2.25 becomes "2.3 sec"), while the dialog
    // shows the exact 2.25.
    EXPECT_EQ(registry->GetRegistryText("Action Delay"), "2.3 sec");
    EXPECT_DOUBLE_EQ(dialogs.shownDelays.back(), 2.25);
}

// A delay or beep between two tenths shows one text in the list and in its dialog, and
// OK on the value as it was shown keeps the action as it is.
TEST_F(ButtonActions, OkOnAnUnchangedDelayOrBeepStoresNothing) {
    s.menu->AddAction(CTestActions::Delay(1.25f));
    s.menu->AddAction(CTestActions::Beep(12.5f));
    logic->SetOwner(&doc, s.menu);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Delay 1.3 sec", "Beep: 1.3 sec"}));

    // The answer is the stored 1.25, which the dialog shows as "1.3". The action stays as it is
    // and no undo step is made.
    dialogs.delays.push_back(1.25);
    EXPECT_FALSE(logic->OnDblclkActions(0));
    EXPECT_EQ(CDelayDialogLogic("", dialogs.shownDelays.back()).GetText(), "1.3");
    // 12.5 tenths is 1.25 seconds. With the same frequency and volume, OK changes nothing.
    dialogs.beeps.push_back(CActionDialogs::Beep{1000, 84, 1.25});
    EXPECT_FALSE(logic->OnDblclkActions(1));
    EXPECT_EQ(CBeepDialogLogic(dialogs.shownBeeps.back()).GetDurationText(), "1.3");

    EXPECT_FLOAT_EQ(dynamic_cast<CActionDelay*>(s.menu->GetAction(0))->GetDelay(), 1.25f);
    EXPECT_FLOAT_EQ(dynamic_cast<CActionBeep*>(s.menu->GetAction(1))->GetDuration(), 12.5f);
    EXPECT_FALSE(doc.GetModified());
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(ButtonActions, AnIRCodeIsAddedAsBytesUnderItsNameOrAsLearned) {
    logic->SetOwner(&doc, s.play);
    // IRAnswer gives a name and the code's bytes. An empty name is stored as "Learned IR Code".
    dialogs.irCodes.push_back(CActionListScriptedDialogs::IRAnswer{"", {1, 2, 3}});
    dialogs.irCodes.push_back(CActionListScriptedDialogs::IRAnswer{"Power", {4}});
    ASSERT_TRUE(logic->OnAddircode());
    ASSERT_TRUE(logic->OnAddircode());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Learned IR Code", "Power"}));
    auto* learned = dynamic_cast<CActionIRCode*>(s.play->GetAction(0));
    EXPECT_EQ(learned->GetActionType(), CAction::TypeIRCode);
    EXPECT_EQ(learned->GetIRCodeType(), CActionIRCode::IRBasic);
    EXPECT_EQ(learned->GetCode().GetNrOfCodeElements(), 3);
    // When a code is added to a button, the learned text is stored as its label, not only shown in
    // the list.
    EXPECT_EQ(learned->GetLabel(), "Learned IR Code");
    EXPECT_EQ(logic->GetSelection(), 1);
    // The add dialog opens with an empty name.
    EXPECT_EQ(dialogs.shownCodes[0].first, "");
}

TEST_F(ButtonActions, AJumpCountsOnItsTargetsAndIsRememberedForTheNext) {
    logic->SetOwner(&doc, s.play);
    // JumpChoice gives the device and the page.
    dialogs.jumps.push_back(CActionDialogs::JumpChoice{s.tv, s.extra});
    ASSERT_TRUE(logic->OnCreatejump());
    EXPECT_EQ(Texts(), std::vector<std::string>{"Jump to TV - Extra"});
    EXPECT_EQ(s.extra->IsLinked(), 1);
    EXPECT_EQ(doc.GetLastJumpFolder(), s.extra);
    // No answer is queued, so this only records what the dialog was opened with: the last jump
    // target preselected, and the page holding Play as current.
    logic->OnCreatejump();
    ASSERT_EQ(dialogs.jumpRequests.size(), 2u);
    EXPECT_FALSE(dialogs.jumpRequests[1].editMode);
    EXPECT_EQ(dialogs.jumpRequests[1].currentPage, s.main);
    EXPECT_EQ(dialogs.jumpRequests[1].preselected, s.extra);
    ExpectLinksCounted();
}

TEST_F(ButtonActions, LinksOfEveryTypeCountAndAreRemembered) {
    using Choice = CActionDialogs::LinkChoice;
    logic->SetOwner(&doc, s.play);
    // LinkChoice gives the type (0 for a button link, 1 for a key link, 2 for a device link), the
    // device, the page, the button and the key.
    dialogs.links.push_back(Choice{0, s.radio, s.tuner, s.link, nullptr});
    dialogs.links.push_back(Choice{1, s.radio, nullptr, nullptr, s.firm});
    dialogs.links.push_back(Choice{2, s.tv, nullptr, nullptr, nullptr});
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(logic->OnCreatelink());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Link to Radio - Tuner - Link",
                                                 "Link to Radio - Up", "Link to TV"}));
    EXPECT_EQ(s.link->IsLinked(), 1);
    EXPECT_EQ(s.firm->IsLinked(), 1);
    ExpectLinksCounted();
    // The last target comes back preselected: the device of the third.
    logic->OnCreatelink();
    const CActionDialogs::LinkRequest& request = dialogs.linkRequests.back();
    // The device link made last comes back preselected, together with the edited button and the
    // device it belongs to.
    EXPECT_EQ(request.preselectedType, 2);
    EXPECT_EQ(request.preselected.device, s.tv);
    EXPECT_EQ(request.edited, s.play);
    EXPECT_EQ(request.editedDevice, s.tv);
    // After the first link, a button link, the second request preselects type 0.
    EXPECT_EQ(dialogs.linkRequests[1].preselectedType, 0);
    // After the key link to Firm1, the third request preselects Radio's last key.
    EXPECT_EQ(dialogs.linkRequests[2].preselected.keyIndex, s.radio->GetNrOfHardkeys() - 1);
}

TEST_F(ButtonActions, AnIncompleteTargetAddsNothing) {
    using Choice = CActionDialogs::LinkChoice;
    logic->SetOwner(&doc, s.play);
    // The three jumps have no page, no device, and a page of another device, in that order.
    dialogs.jumps = {CActionDialogs::JumpChoice{s.tv, nullptr},
                     CActionDialogs::JumpChoice{nullptr, s.extra},
                     CActionDialogs::JumpChoice{s.radio, s.extra}}; // not Radio's page
    // Each link misses a part, points to a part of another device, or targets Play itself. All are
    // refused without an undo step.
    dialogs.links = {Choice{0, s.radio, s.tuner, nullptr, nullptr},
                     Choice{0, s.radio, s.main, s.play, nullptr}, // Play is not on Tuner
                     Choice{1, s.radio, nullptr, nullptr, nullptr},
                     Choice{1, s.tv, nullptr, nullptr, s.volume}, // Vol+ is Radio's
                     Choice{2, nullptr, nullptr, nullptr, nullptr},
                     Choice{0, s.tv, s.main, s.play, nullptr}}; // Play itself
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(logic->OnCreatejump());
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(logic->OnCreatelink());
    EXPECT_EQ(s.play->GetNrOfActions(), 0);
    EXPECT_FALSE(doc.GetModified());
    EXPECT_EQ(UndoCount(), 0);
    ExpectLinksCounted();
}

TEST_F(ButtonActions, TheTwoHundredFiftiethActionIsTheLast) {
    const std::vector<std::pair<const char*, std::function<bool()>>> adders = {
        {"beep", [&] { return logic->OnAddbeep(); }},
        {"delay", [&] { return logic->OnAdddelay(); }},
        {"IR code", [&] { return logic->OnAddircode(); }},
        {"jump", [&] { return logic->OnCreatejump(); }},
        {"link", [&] { return logic->OnCreatelink(); }}};
    for (const auto& [name, add] : adders) {
        SCOPED_TRACE(name);
        s.menu->RemoveAllActions();
        // Fills the list to one below the limit, so each adder may add exactly one more action.
        for (int i = 0; i < Logic::MaxActions - 1; ++i)
            s.menu->AddAction(CTestActions::Delay(1.0f));
        logic->SetOwner(&doc, s.menu);
        dialogs.beeps = {CActionDialogs::Beep{}};
        dialogs.delays = {1.0};
        dialogs.irCodes = {CActionListScriptedDialogs::IRAnswer{}};
        dialogs.jumps = {CActionDialogs::JumpChoice{s.tv, s.extra}};
        dialogs.links = {CActionDialogs::LinkChoice{2, s.radio, nullptr, nullptr, nullptr}};
        prompt.Clear();
        EXPECT_TRUE(add());
        EXPECT_EQ(s.menu->GetNrOfActions(), Logic::MaxActions);
        // The count of dialogs opened before the refused add.
        const int opened = dialogs.Opened();
        // At the limit, the add is refused before any dialog opens, with one information message.
        EXPECT_FALSE(add());
        EXPECT_EQ(dialogs.Opened(), opened);
        ASSERT_EQ(prompt.GetShown().size(), 1u);
        EXPECT_EQ(prompt.GetShown()[0].text, "Number of Actions exceeds 250");
        EXPECT_EQ(prompt.GetShown()[0].caption, "Tessaro");
        EXPECT_EQ(prompt.GetShown()[0].icon, CPrompt::Icon::Information);
    }
    s.menu->RemoveAllActions();
}

// ---- Deleting, moving, keys ----

TEST_F(ButtonActions, DeletingTheOnlyDatabaseCodeClearsTheFunctionIdUntilUndone) {
    s.play->AddAction(CTestActions::Beep(2.0f));
    // A database code with function id 31, and the button's function id set to match.
    s.play->AddAction(CTestActions::IRCode(CActionIRCode::IRDatabase, "", 31));
    s.play->AddAction(CModelBuilder::Jump(s.tv, s.extra));
    s.play->SetFunctionID(CFunctionID(31));
    logic->SetOwner(&doc, s.play);
    EXPECT_FALSE(logic->OnDelete()); // nothing selected
    logic->Select(1);
    ASSERT_TRUE(logic->OnDelete());
    EXPECT_EQ(s.play->GetFunctionID().GetFunctionId(), -1);
    EXPECT_EQ(logic->GetLines(),
              (std::vector<Line>{{"Beep: 0.2 sec", 0, 0}, {"Jump to TV - Extra", 5, 1}}));
    logic->Select(1);
    ASSERT_TRUE(logic->OnDelete());
    EXPECT_EQ(s.extra->IsLinked(), 0);
    ExpectLinksCounted();
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(s.play->GetFunctionID().GetFunctionId(), 31);
    EXPECT_EQ(s.play->GetNrOfActions(), 3);
    EXPECT_EQ(s.extra->IsLinked(), 1);
}

TEST_F(ButtonActions, ARefusedRemovalLeavesTheDocumentUnmodified) {
    s.play->AddAction(CTestActions::Beep(2.0f));
    logic->SetOwner(&doc, s.play);
    logic->Select(0);
    s.play->RemoveAllActions(); // under the page, without it knowing
    // The selected line no longer has an action behind it, so the delete is refused without
    // marking the document.
    EXPECT_FALSE(logic->OnDelete());
    EXPECT_FALSE(doc.GetModified());
}

TEST_F(ButtonActions, MovingExchangesWithTheNeighbourButNotPastTheEnds) {
    for (float tenths : {10.0f, 20.0f, 30.0f})
        s.play->AddAction(CTestActions::Beep(tenths));
    logic->SetOwner(&doc, s.play);
    logic->Select(0);
    // Neither move goes past an end: up on the first line and down on the last both return false
    // without an undo step.
    EXPECT_FALSE(logic->OnMoveup());
    logic->Select(2);
    EXPECT_FALSE(logic->OnMovedown());
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(doc.GetModified());

    ASSERT_TRUE(logic->OnMoveup());
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Beep: 1.0 sec", "Beep: 3.0 sec", "Beep: 2.0 sec"}));
    EXPECT_EQ(logic->GetSelection(), 1);
    ASSERT_TRUE(logic->OnMoveup());
    EXPECT_EQ(logic->GetSelection(), 0);
    ASSERT_TRUE(logic->OnMovedown());
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Beep: 1.0 sec", "Beep: 3.0 sec", "Beep: 2.0 sec"}));
    EXPECT_EQ(logic->GetSelection(), 1);
    EXPECT_TRUE(doc.GetModified());
}

TEST_F(ButtonActions, UpOnTheFirstLineAndDownOnTheLastWrapRound) {
    for (float tenths : {10.0f, 20.0f, 30.0f})
        s.play->AddAction(CTestActions::Beep(tenths));
    logic->SetOwner(&doc, s.play);
    struct Case {
        int from;
        Logic::Key key;
        int after; // what the list itself did with the key, then the wrap
        int expected;
    };
    for (const Case& c : {Case{0, Logic::Key::Up, 0, 2}, Case{2, Logic::Key::Down, 2, 0},
                          Case{1, Logic::Key::Up, 0, 0}, Case{1, Logic::Key::Down, 2, 2}}) {
        // The key handler sees the selection before the list control moves it. Select(after) plays
        // the control's own move, and AfterKeydown then wraps. It wraps only when the selection
        // stayed on the first line for Up or on the last for Down.
        logic->Select(c.from);
        logic->OnKeydownActions(c.key);
        logic->Select(c.after);
        logic->AfterKeydown();
        EXPECT_EQ(logic->GetSelection(), c.expected) << c.from;
    }
    logic->Select(1);
    // The Delete key removes the selected action.
    EXPECT_TRUE(logic->OnKeydownActions(Logic::Key::Delete));
    EXPECT_EQ(s.play->GetNrOfActions(), 2);
}

// ---- Editing by double click ----

TEST_F(ButtonActions, DoubleClicksEditBeepsAndDelays) {
    auto* beep = CTestActions::Beep(15.0f);
    dynamic_cast<CActionBeep*>(beep)->SetVolume(84.7f);
    s.play->AddAction(beep);
    s.play->AddAction(CTestActions::Delay(2.5f));
    logic->SetOwner(&doc, s.play);
    dialogs.beeps.push_back(CActionDialogs::Beep{800, 42, 3.0});
    ASSERT_TRUE(logic->OnDblclkActions(0));
    // The dialog opens with the action's frequency, its volume cut to 84 (84.7 is not rounded up),
    // and 15 tenths shown as 1.5 seconds.
    EXPECT_EQ(dialogs.shownBeeps[0].frequency, 1000);
    EXPECT_EQ(dialogs.shownBeeps[0].volume, 84);
    EXPECT_DOUBLE_EQ(dialogs.shownBeeps[0].seconds, 1.5);
    EXPECT_EQ(Texts()[0], "Beep: 3.0 sec");
    EXPECT_EQ(logic->GetSelection(), 0);

    dialogs.delays.push_back(4.0);
    ASSERT_TRUE(logic->OnDblclkActions(1));
    EXPECT_DOUBLE_EQ(dialogs.shownDelays[0], 2.5);
    // The delay shown before the edit is remembered for the next new delay.
    EXPECT_EQ(registry->GetRegistryText("Action Delay"), "2.5 sec");
    EXPECT_EQ(Texts()[1], "Delay 4.0 sec");
    EXPECT_FALSE(logic->OnDblclkActions(1)); // cancelled
    EXPECT_FALSE(logic->OnDblclkActions(7));
}

TEST_F(ButtonActions, EditingADatabaseCodeMakesItBytesUnderTheEnteredName) {
    s.play->AddAction(CTestActions::IRCode(CActionIRCode::IRDatabase, "", 31));
    s.play->SetFunctionID(CFunctionID(31));
    s.tv->AddAction(CTestActions::IRCode(CActionIRCode::IRSpecificDatabase, "Old"));
    logic->SetOwner(&doc, s.play);
    dialogs.irCodes.push_back(CActionListScriptedDialogs::IRAnswer{"Mute", {9, 9}});
    ASSERT_TRUE(logic->OnDblclkActions(0));
    // A database code opens the dialog with an empty name and 0. Saved as bytes under "Mute", it
    // gets a line of the second value 3, and the button's function id is cleared.
    EXPECT_EQ(dialogs.shownCodes[0], std::make_pair(std::string(), 0));
    EXPECT_EQ(logic->GetLines(), (std::vector<Line>{{"Mute", 3, 0}}));
    EXPECT_EQ(s.play->GetFunctionID().GetFunctionId(), -1);

    // A device's code keeps the empty name it was given.
    logic->SetOwner(&doc, s.tv);
    // On a device, an empty name stays empty and is not replaced by the learned text.
    dialogs.irCodes.push_back(CActionListScriptedDialogs::IRAnswer{"", {1}});
    ASSERT_TRUE(logic->OnDblclkActions(0));
    // A specific-database code opens the dialog with its label and 3.
    EXPECT_EQ(dialogs.shownCodes[1], std::make_pair(std::string("Old"), 3));
    auto* code = dynamic_cast<CActionIRCode*>(s.tv->GetAction(0));
    EXPECT_EQ(code->GetIRCodeType(), CActionIRCode::IRBasic);
    EXPECT_EQ(code->GetLabel(), "");

    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(s.play->GetFunctionID().GetFunctionId(), 31);
    EXPECT_EQ(dynamic_cast<CActionIRCode*>(s.tv->GetAction(0))->GetLabel(), "Old");
}

TEST_F(ButtonActions, EditingAJumpOrALinkMovesTheCounts) {
    using Choice = CActionDialogs::LinkChoice;
    s.play->AddAction(CModelBuilder::Jump(s.tv, s.extra));
    s.play->AddAction(CModelBuilder::KeyLink(s.radio, s.volume));
    logic->SetOwner(&doc, s.play);

    dialogs.jumps.push_back(CActionDialogs::JumpChoice{s.radio, s.tuner});
    ASSERT_TRUE(logic->OnDblclkActions(0));
    // The edit dialog opens in edit mode with the current page preselected. OK moves the link
    // count from Extra to Tuner.
    EXPECT_TRUE(dialogs.jumpRequests[0].editMode);
    EXPECT_EQ(dialogs.jumpRequests[0].preselected, s.extra);
    EXPECT_EQ(s.extra->IsLinked(), 0);
    EXPECT_EQ(s.tuner->IsLinked(), 1);

    dialogs.links.push_back(Choice{0, s.tv, s.main, s.menu, nullptr});
    // Editing the key link into a button link moves the count from Vol+ to Menu.
    ASSERT_TRUE(logic->OnDblclkActions(1));
    const CActionDialogs::LinkRequest& request = dialogs.linkRequests[0];
    EXPECT_TRUE(request.editMode);
    EXPECT_EQ(request.preselectedType, 1); // a key link (alias type 2)
    EXPECT_EQ(request.preselected.device, s.radio);
    // Vol+ was added before Firm1, so it is Radio's second-to-last key.
    EXPECT_EQ(request.preselected.keyIndex, s.radio->GetNrOfHardkeys() - 2);
    EXPECT_EQ(s.volume->IsLinked(), 0);
    EXPECT_EQ(s.menu->IsLinked(), 1);
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Jump to Radio - Tuner", "Link to TV - Main - Menu"}));
    ExpectLinksCounted();
}

// ---- Undo, step by step ----

TEST_F(ButtonActions, EveryChangeIsOneUndoStep) {
    s.play->AddAction(CTestActions::IRCode(CActionIRCode::IRDatabase, "", 5));
    s.play->SetFunctionID(CFunctionID(5));
    logic->SetOwner(&doc, s.play);
    // Collects a dump after each step, so undo and redo can be checked against every step in
    // between.
    std::vector<std::string> states{CActionListDump::Of(doc)};
    const std::vector<std::function<bool()>> steps = {
        [&] {
            dialogs.beeps.push_back(CActionDialogs::Beep{900, 42, 0.5});
            return logic->OnAddbeep();
        },
        [&] {
            dialogs.links.push_back(CActionDialogs::LinkChoice{0, s.radio, s.tuner, s.link, {}});
            return logic->OnCreatelink();
        },
        [&] { return logic->OnMoveup(); },
        [&] {
            dialogs.jumps.push_back(CActionDialogs::JumpChoice{s.tv, s.extra});
            return logic->OnDblclkActions(1) || logic->OnCreatejump();
        },
        [&] {
            // Deletes the action at index 0, looked up by its index because the earlier steps have
            // moved the lines.
            SelectIndex(0);
            return logic->OnDelete();
        },
        [&] {
            // Chooses the GID at entry 3. The step counts as one change and must make one undo
            // step.
            logic->OnSelchangeGid(3);
            return true;
        },
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(step());
        ExpectLinksCounted();
        states.push_back(CActionListDump::Of(doc));
    }
    EXPECT_EQ(UndoCount(), static_cast<int>(steps.size()));
    // Undoes from the last state back to the first, checking the dump and the link counts after
    // each undo.
    for (std::size_t back = states.size() - 1; back > 0; --back) {
        doc.OnEditUndo();
        EXPECT_EQ(CActionListDump::Of(doc), states[back - 1]) << "undo to state " << back - 1;
        ExpectLinksCounted();
    }
    for (std::size_t forward = 1; forward < states.size(); ++forward) {
        doc.OnEditRedo();
        EXPECT_EQ(CActionListDump::Of(doc), states[forward]) << "redo to state " << forward;
    }
}

TEST_F(ButtonActions, NothingHappensWithoutAnOwnerInTheTree) {
    // With no owner, nothing is added, and the lines and the GID list are empty.
    logic->SetOwner(&doc, static_cast<CWidgetButton*>(nullptr));
    dialogs.beeps.push_back(CActionDialogs::Beep{});
    EXPECT_FALSE(logic->OnAddbeep());
    EXPECT_TRUE(logic->GetLines().empty());
    EXPECT_TRUE(logic->GetGIDs().empty());

    auto* loose = new CWidgetButton;
    // A button that is not in the document's tree is refused too, before any dialog opens.
    logic->SetOwner(&doc, loose);
    EXPECT_FALSE(logic->OnAddbeep());
    EXPECT_EQ(dialogs.Opened(), 0);
    delete loose;
    // Clear drops the owner.
    logic->Clear();
    EXPECT_EQ(logic->GetOwner(), nullptr);
}

// The hard keys page edits a key's list with the same logic.
TEST_F(ButtonActions, AHardKeysListIsEditedLikeAButtons) {
    s.volume->AddAction(CTestActions::IRCode(CActionIRCode::IRDatabase, "", 8));
    s.volume->SetFunctionID(CFunctionID(8));
    s.volume->SetGID(0x401);
    // The key is given with its device. The key's GID 0x401 opens the page in GID mode, and
    // switching to actions sets -1 as for a button.
    logic->SetOwner(&doc, s.volume, s.radio);
    EXPECT_EQ(logic->GetMode(), Logic::Mode::GID);
    logic->OnActiontypeActions();
    EXPECT_EQ(s.volume->GetGID(), -1);

    dialogs.links.push_back(CActionDialogs::LinkChoice{2, s.tv, nullptr, nullptr, nullptr});
    ASSERT_TRUE(logic->OnCreatelink());
    EXPECT_EQ(dialogs.linkRequests[0].edited, s.volume);
    EXPECT_EQ(dialogs.linkRequests[0].editedDevice, s.radio);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"IR Code", "Link to TV"}));
    logic->Select(0);
    ASSERT_TRUE(logic->OnDelete());
    EXPECT_EQ(s.volume->GetFunctionID().GetFunctionId(), -1);
    // A link of the key to itself is refused.
    dialogs.links.push_back(CActionDialogs::LinkChoice{1, s.radio, nullptr, nullptr, s.volume});
    // A key link from Vol+ to Vol+ is refused, and the link counts stay right.
    EXPECT_FALSE(logic->OnCreatelink());
    ExpectLinksCounted();
}

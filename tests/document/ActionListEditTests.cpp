#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "ActionListDump.h"
#include "ActionListEdit.h"
#include "ActionListScene.h"
#include "AppContext.h"
#include "DocVorn.h"
#include "DocumentEdit.h"
#include "Hardkey.h"
#include "LinkAudit.h"
#include "ModelBuilder.h"
#include "NoFileDocumentIO.h"
#include "ScriptedPrompt.h"
#include "UndoRedo.h"
#include "UndoRedoElement.h"
#include "WidgetPanel.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Change = CViewHint::Change;

std::unique_ptr<CAction> Beep(int hertz) {
    auto beep = std::make_unique<CActionBeep>();
    beep->SetActionType(CAction::TypeBeep);
    beep->SetFrequency(hertz);
    beep->SetDuration(2.0f);
    return beep;
}

std::unique_ptr<CAction> Delay(float seconds) {
    auto delay = std::make_unique<CActionDelay>();
    delay->SetActionType(CAction::TypeDelay);
    delay->SetDelay(seconds);
    return delay;
}

std::unique_ptr<CAction> IRCode(int type, const std::string& label) {
    auto code = std::make_unique<CActionIRCode>();
    code->SetActionType(CAction::TypeIRCode);
    code->SetIRCodeType(type);
    code->SetLabel(label);
    return code;
}

// A new alias whose counts are not raised yet, as the action list page hands it in.
std::unique_ptr<CAction> Alias(int type, CFolderDevice* device, CFolderPage* page = nullptr,
                               CWidgetButton* button = nullptr, CHardkey* key = nullptr) {
    auto alias = std::make_unique<CActionAlias>();
    alias->SetActionType(CAction::TypeAlias);
    alias->SetAliasType(type);
    alias->SetFolderDevice(device);
    alias->SetFolderPage(page);
    alias->SetWidgetButton(button);
    alias->SetHardkey(key);
    return alias;
}

// The action list scene without System, its lists filled: Play holds a beep, a database IR
// code and a jump to Extra; Link links to Menu. Play's function id is 77, as a database code
// gives it; TV's own list links to Radio.
struct Scene : CActionListScene {
    explicit Scene(CDocVorn& document) : CActionListScene(document, false) {
        play->AddAction(Beep(500).release());
        play->AddAction(IRCode(CActionIRCode::IRDatabase, "").release());
        play->AddAction(CModelBuilder::Jump(tv, extra));
        play->SetFunctionID(CFunctionID(77));
        link->AddAction(CModelBuilder::ButtonLink(tv, main, menu));
        tv->AddAction(CModelBuilder::DeviceLink(radio));
    }
};

class ActionListEdit : public testing::Test {
protected:
    void ExpectLinksCounted(const CDocVorn& doc) {
        const std::vector<std::string> wrong = CLinkAudit::Mismatches(doc);
        EXPECT_TRUE(wrong.empty()) << wrong.front();
    }
    static int NewestType(CDocVorn& doc) {
        CUndoRedo& history = doc.GetUndoRedo();
        CUndoRedoElement* newest = history.GetElement(CUndoRedo::UndoList);
        if (!newest)
            return -1;
        const int type = newest->GetElementType();
        history.AddElement(newest, CUndoRedo::UndoList, true);
        return type;
    }

    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
};

struct EditCase {
    const char* name;
    int type;
    std::function<bool(Scene&, CActionListEdit&)> edit;
    // What the edit must have done, checked on the changed model.
    std::function<void(Scene&)> check;
};

std::vector<EditCase> EditCases() {
    return {
        {"a beep appended to a button", 601,
         [](Scene& s, CActionListEdit& e) { return e.Append(s.play, Beep(1000)) == 3; },
         [](Scene& s) { EXPECT_EQ(s.play->GetNrOfActions(), 4); }},
        {"a link appended counts on its targets", 601,
         [](Scene& s, CActionListEdit& e) {
             return e.Append(s.menu, Alias(CActionAlias::AliasButton, s.radio, s.tuner, s.link)) ==
                    0;
         },
         [](Scene& s) {
             EXPECT_EQ(s.link->IsLinked(), 1);
             EXPECT_EQ(s.tuner->IsLinked(), 1);
         }},
        {"a key link appended to a hard key", 601,
         [](Scene& s, CActionListEdit& e) {
             return e.Append(s.volume, Alias(CActionAlias::AliasDevice, s.tv)) == 0;
         },
         [](Scene& s) { EXPECT_EQ(s.tv->IsLinked(), 3); }},
        {"a jump removed stops counting", 602,
         [](Scene& s, CActionListEdit& e) { return e.Remove(s.play, 2); },
         [](Scene& s) { EXPECT_EQ(s.extra->IsLinked(), 0); }},
        {"the only database code removed clears the function id", 602,
         [](Scene& s, CActionListEdit& e) { return e.Remove(s.play, 1); },
         [](Scene& s) { EXPECT_EQ(s.play->GetFunctionID().GetFunctionId(), -1); }},
        {"a device's link removed", 602,
         [](Scene& s, CActionListEdit& e) { return e.Remove(s.tv, 0); },
         [](Scene& s) { EXPECT_EQ(s.radio->IsLinked(), 0); }},
        {"two actions exchanged", 603,
         [](Scene& s, CActionListEdit& e) { return e.Exchange(s.play, 0, 2); },
         [](Scene& s) { EXPECT_EQ(s.play->GetAction(0)->GetActionType(), CAction::TypeAlias); }},
        {"a jump replaced by a link moves the counts", 604,
         [](Scene& s, CActionListEdit& e) {
             return e.Replace(s.play, 2,
                              Alias(CActionAlias::AliasButton, s.radio, s.tuner, s.link));
         },
         [](Scene& s) {
             EXPECT_EQ(s.extra->IsLinked(), 0);
             EXPECT_EQ(s.link->IsLinked(), 1);
         }},
        {"a database code edited into a basic code clears the function id", 604,
         [](Scene& s, CActionListEdit& e) {
             return e.Replace(s.play, 1, IRCode(CActionIRCode::IRBasic, "Power"));
         },
         [](Scene& s) { EXPECT_EQ(s.play->GetFunctionID().GetFunctionId(), -1); }},
        {"a delay replaced on a hard key's neighbour device", 604,
         [](Scene& s, CActionListEdit& e) { return e.Replace(s.tv, 0, Delay(1.5f)); },
         [](Scene& s) { EXPECT_EQ(s.radio->IsLinked(), 0); }},
        {"a device's GID", 605, [](Scene& s, CActionListEdit& e) { return e.SetGID(s.tv, 7); },
         [](Scene& s) { EXPECT_EQ(s.tv->GetGID(), 7); }},
        {"a hard key's GID", 605,
         [](Scene& s, CActionListEdit& e) { return e.SetGID(s.volume, 3); },
         [](Scene& s) { EXPECT_EQ(s.volume->GetGID(), 3); }},
    };
}

} // namespace

TEST_F(ActionListEdit, EveryEditIsUndoneAndRedoneWithItsLinks) {
    for (const EditCase& c : EditCases()) {
        SCOPED_TRACE(c.name);
        CDocVorn doc(app);
        Scene scene(doc);
        CActionListEdit edit(doc);
        const std::string before = CActionListDump::Of(doc);
        ASSERT_TRUE(c.edit(scene, edit));
        EXPECT_EQ(NewestType(doc), c.type);
        EXPECT_TRUE(doc.GetModified());
        c.check(scene);
        ExpectLinksCounted(doc);
        const std::string changed = CActionListDump::Of(doc);
        EXPECT_NE(changed, before);

        // Twice round, so that the opposite of the opposite is checked too.
        for (int round = 0; round < 2; ++round) {
            doc.SetModified(false);
            doc.OnEditUndo();
            EXPECT_EQ(CActionListDump::Of(doc), before);
            EXPECT_TRUE(doc.GetModified());
            ExpectLinksCounted(doc);
            ASSERT_TRUE(doc.CanRedo());
            doc.OnEditRedo();
            EXPECT_EQ(CActionListDump::Of(doc), changed);
            ExpectLinksCounted(doc);
            EXPECT_FALSE(doc.CanRedo());
        }
    }
}

TEST_F(ActionListEdit, RefusedEditsRecordAndKeepNothing) {
    CDocVorn doc(app);
    Scene scene(doc);
    CActionListEdit edit(doc);
    const std::string before = CActionListDump::Of(doc);
    auto* outside = new CWidgetButton; // never in the tree
    auto* panel = new CWidgetPanel;
    panel->SetWidgetType(CWidget::TypePanel);
    scene.main->AddWidget(panel);

    EXPECT_EQ(edit.Append(panel, Beep(500)), -1);
    EXPECT_EQ(edit.Append(outside, Beep(500)), -1);
    EXPECT_EQ(edit.Append(scene.play, nullptr), -1);
    // A jump without its page, and a link to a button out of the tree.
    EXPECT_EQ(edit.Append(scene.play, Alias(CActionAlias::AliasJump, scene.tv)), -1);
    EXPECT_EQ(
        edit.Append(scene.play, Alias(CActionAlias::AliasButton, scene.tv, scene.main, outside)),
        -1);
    // TV stands first, where the System device stands: no walk clears links from its list.
    EXPECT_EQ(edit.Append(scene.tv, Alias(CActionAlias::AliasDevice, scene.radio)), -1);
    EXPECT_FALSE(edit.Replace(scene.tv, 0, Alias(CActionAlias::AliasDevice, scene.radio)));
    EXPECT_FALSE(edit.Remove(scene.play, 3));
    EXPECT_FALSE(edit.Remove(scene.play, -1));
    EXPECT_FALSE(edit.Exchange(scene.play, 1, 1));
    EXPECT_FALSE(edit.Exchange(scene.play, 0, 3));
    EXPECT_FALSE(edit.Replace(scene.play, 5, Beep(300)));
    EXPECT_FALSE(edit.SetGID(scene.play, -1));

    EXPECT_EQ(CActionListDump::Of(doc), before);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.GetModified());
    ExpectLinksCounted(doc);
    delete outside;
}

TEST_F(ActionListEdit, TheViewsLearnOfTheOwnerAndUndoShowsItsTab) {
    CDocVorn doc(app);
    Scene scene(doc);
    std::vector<CViewHint> hints;
    std::vector<int> tabs;
    QObject::connect(&doc, &CDocBase::ViewsUpdate,
                     [&](const CViewHint& hint) { hints.push_back(hint); });
    QObject::connect(&doc, &CDocBase::PropertiesTabRequested,
                     [&](int tab) { tabs.push_back(tab); });
    CActionListEdit edit(doc);
    edit.Append(scene.play, Beep(700));
    edit.Remove(scene.volume, 0); // an empty list: refused, nobody is told
    edit.Append(scene.volume, Beep(800));
    doc.OnEditUndo();
    doc.OnEditUndo();

    ASSERT_EQ(hints.size(), 4u);
    const std::vector<CModelObject*> owners = {scene.play, scene.volume, scene.volume, scene.play};
    for (std::size_t h = 0; h < hints.size(); ++h) {
        EXPECT_EQ(hints[h].GetChange(), Change::Actions);
        EXPECT_EQ(hints[h].GetObject(), owners[h]);
    }
    EXPECT_EQ(hints[1].GetSubject(), CViewHint::Subject::Hardkey);
    EXPECT_EQ(tabs, (std::vector<int>{CDocBase::TabHardkeys, CDocBase::TabActions}));
}

// The keys the user cannot program take neither actions nor a GID: the file keeps none.
TEST_F(ActionListEdit, KeysThatCannotBeProgrammedTakeNoEdits) {
    CDocVorn doc(app);
    Scene scene(doc);
    CHardkey* contrast = scene.tv->GetHardkey(0);
    ASSERT_FALSE(contrast->IsProgrammable());
    EXPECT_LT(CActionListEdit(doc).Append(contrast, Beep(500)), 0);
    EXPECT_FALSE(CActionListEdit(doc).SetGID(contrast, 3));
    EXPECT_EQ(contrast->GetNrOfActions(), 0);
    EXPECT_EQ(contrast->GetGID(), -1);
    EXPECT_FALSE(doc.CanUndo());
}

// A GID that changes is a change of the file, whoever makes it; setting the GID it has
// already records nothing.
TEST_F(ActionListEdit, AGIDThatChangesMarksTheDocumentAndUndoes) {
    CDocVorn doc(app);
    Scene scene(doc);
    scene.play->SetGID(9);
    EXPECT_FALSE(CActionListEdit(doc).SetGID(scene.play, 9));
    EXPECT_FALSE(doc.GetModified());
    EXPECT_TRUE(CActionListEdit(doc).SetGID(scene.play, -1));
    EXPECT_TRUE(doc.GetModified());
    doc.OnEditUndo();
    EXPECT_EQ(scene.play->GetGID(), 9);
    EXPECT_FALSE(doc.GetModified());
}

// An action taken out is detached: it counts on nothing and has no document, so that its
// element destroys it without lowering any count again, dropped from a full list or not.
TEST_F(ActionListEdit, HeldAliasesAreDetachedAndDestroyedOnce) {
    CDocVorn doc(app);
    Scene scene(doc);
    doc.GetUndoRedo().SetMaxUndo(2);
    CActionListEdit edit(doc);
    auto* jump = scene.play->GetAction(2);
    ASSERT_TRUE(edit.Remove(scene.play, 2));
    EXPECT_EQ(jump->GetDocument(), nullptr);
    EXPECT_EQ(scene.extra->IsLinked(), 0);
    ASSERT_TRUE(edit.Remove(scene.link, 0));
    EXPECT_EQ(scene.menu->IsLinked(), 0);
    // The third edit drops the first element, and with it the jump.
    ASSERT_TRUE(edit.Remove(scene.tv, 0));
    ExpectLinksCounted(doc);
    EXPECT_EQ(scene.extra->IsLinked(), 0);
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(scene.menu->IsLinked(), 1);
    EXPECT_EQ(scene.radio->IsLinked(), 1);
    ExpectLinksCounted(doc);
    // A new edit discards the redo steps, which hold nothing now.
    edit.Append(scene.menu, Beep(400));
    ExpectLinksCounted(doc);
}

// A link whose target is deleted by a later edit: undoing both gives every count back in turn.
TEST_F(ActionListEdit, ALinkToADeletedTargetComesBackWithIt) {
    CDocVorn doc(app);
    Scene scene(doc);
    CActionListEdit edit(doc);
    CDocumentEdit road(doc);
    const std::string first = CActionListDump::Of(doc);
    ASSERT_EQ(edit.Append(scene.play,
                          Alias(CActionAlias::AliasButton, scene.radio, scene.tuner, scene.link)),
              3);
    const std::string linked = CActionListDump::Of(doc);
    // Deleting Link takes the new alias out of Play's list into the deletion's element.
    road.Record(
        103,
        [&](CUndoRedoElement& e) {
            e.SetWidgetButton(scene.link);
            e.SetFolderPage(scene.tuner);
            e.SetWidgetIndex(scene.tuner->GetWidget(scene.link));
        },
        [&] { road.TakeOut(*scene.tuner, scene.link); });
    EXPECT_EQ(scene.play->GetNrOfActions(), 3);
    EXPECT_EQ(scene.tuner->IsLinked(), 0);
    ExpectLinksCounted(doc);
    const std::string deleted = CActionListDump::Of(doc);

    doc.OnEditUndo();
    EXPECT_EQ(CActionListDump::Of(doc), linked);
    ExpectLinksCounted(doc);
    doc.OnEditUndo();
    EXPECT_EQ(CActionListDump::Of(doc), first);
    ExpectLinksCounted(doc);
    doc.OnEditRedo();
    EXPECT_EQ(CActionListDump::Of(doc), linked);
    doc.OnEditRedo();
    EXPECT_EQ(CActionListDump::Of(doc), deleted);
    ExpectLinksCounted(doc);
    doc.SetWindowClosing(true);
}

// An alias comes back only to targets that are all in the tree: when an edit without history
// removed one, undoing the alias's removal fails and leaves the model alone.
TEST_F(ActionListEdit, AnAliasWhoseTargetIsGoneIsNotPutBack) {
    CDocVorn doc(app);
    Scene scene(doc);
    CActionListEdit edit(doc);
    ASSERT_TRUE(edit.Remove(scene.link, 0));
    CDocumentEdit road(doc);
    road.Apply([&] { road.TakeOut(*scene.main, scene.menu); },
               CViewHint(Change::Removed, scene.menu));
    delete scene.menu;
    const std::string gone = CActionListDump::Of(doc);

    doc.OnEditUndo();
    EXPECT_EQ(CActionListDump::Of(doc), gone);
    EXPECT_EQ(scene.link->GetNrOfActions(), 0);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    ExpectLinksCounted(doc);
}

// Edits that keep no history may change a list: undo finds its actions by address.
TEST_F(ActionListEdit, UndoFindsItsActionsWhereverTheyStandNow) {
    CDocVorn doc(app);
    Scene scene(doc);
    CActionListEdit edit(doc);
    ASSERT_EQ(edit.Append(scene.play, Delay(2.5f)), 3);
    ASSERT_TRUE(edit.Exchange(scene.play, 0, 1));
    CAction* beep = scene.play->GetAction(1);
    CAction* code = scene.play->GetAction(0);
    CDocumentEdit(doc).Apply(
        [&] {
            CAction* front = Beep(100).release();
            front->SetDocument(&doc);
            scene.play->GetActionSet().InsertAction(0, front);
        },
        CViewHint(Change::Actions, scene.play));

    doc.OnEditUndo(); // the exchange
    EXPECT_EQ(scene.play->GetAction(1), beep);
    EXPECT_EQ(scene.play->GetAction(2), code);
    doc.OnEditUndo(); // the delay, now at 4
    EXPECT_EQ(scene.play->GetNrOfActions(), 4);
    EXPECT_EQ(scene.play->GetAction(3)->GetActionType(), CAction::TypeAlias);
    EXPECT_EQ(dynamic_cast<CActionBeep*>(scene.play->GetAction(0))->GetFrequency(), 100);
    ExpectLinksCounted(doc);
}

// A removed action goes back where it stood, or at the end of a list that became shorter.
TEST_F(ActionListEdit, ARemovedActionReturnsToItsPlace) {
    CDocVorn doc(app);
    Scene scene(doc);
    CActionListEdit edit(doc);
    ASSERT_TRUE(edit.Remove(scene.play, 1));
    doc.OnEditUndo();
    EXPECT_EQ(dynamic_cast<CActionIRCode*>(scene.play->GetAction(1))->GetIRCodeType(),
              CActionIRCode::IRDatabase);
    EXPECT_EQ(scene.play->GetFunctionID().GetFunctionId(), 77);

    ASSERT_TRUE(edit.Remove(scene.play, 2));
    CDocumentEdit(doc).Apply([&] { scene.play->RemoveAllActions(); },
                             CViewHint(Change::Actions, scene.play));
    doc.OnEditUndo();
    ASSERT_EQ(scene.play->GetNrOfActions(), 1);
    EXPECT_EQ(scene.extra->IsLinked(), 1);
    ExpectLinksCounted(doc);
}

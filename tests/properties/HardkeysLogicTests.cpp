#include "AppContext.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "HardkeyLayout.h"
#include "HardkeyScene.h"
#include "HardkeysLogic.h"
#include "ModelText.h"
#include "NoFileDocumentIO.h"
#include "PropertyTarget.h"
#include "ScriptedPrompt.h"
#include "UndoRedo.h"
#include "WidgetButton.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using Layout = CHardkeyLayout;

class HardkeysLogic : public testing::Test {
protected:
    CPropertyTarget Target(CFolder* folder) { return {&doc, nullptr, nullptr, folder}; }
    static int SlotOf(int keyIndex) {
        for (std::size_t s = 0; s < Layout::Slots().size(); ++s) {
            if (Layout::Slots()[s].keyIndex == keyIndex)
                return static_cast<int>(s);
        }
        return -1;
    }
    int UndoCount() { return doc.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList); }

    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn doc{app};
    CHardkeyScene scene{doc};
    CFolderDevice* system = scene.system;
    CFolderPage* systemPage = scene.systemPage;
    CFolderDevice* tv = scene.tv;
    CFolderPage* main = scene.main;
    CWidgetButton* button = scene.play;
    CHardkeysLogic logic;
};

} // namespace

// Every programmable standard key has one button, which carries the key's model name and
// lies over the remote body's key of the same hard-key id; the three keys the remote keeps
// for itself have none.
TEST_F(HardkeysLogic, EveryProgrammableKeyHasExactlyOneButton) {
    ASSERT_EQ(tv->GetNrOfHardkeys(), Layout::NrOfKeys);
    for (int k = 0; k < Layout::NrOfKeys; ++k) {
        const CHardkey* key = tv->GetHardkey(k);
        int buttons = 0;
        for (const Layout::Slot& slot : Layout::Slots()) {
            if (slot.keyIndex == k) {
                ++buttons;
                EXPECT_EQ(slot.keyName, key->GetHardkeyName());
                const CRemoteLayout::Key* body = CRemoteLayout::KeyOf(key->GetHardkeyID());
                ASSERT_NE(body, nullptr) << slot.objectName;
                const Layout::Rect place = Layout::Place(*body);
                EXPECT_TRUE(place.x == slot.place.x && place.y == slot.place.y &&
                            place.width == slot.place.width && place.height == slot.place.height)
                    << slot.objectName;
            }
        }
        EXPECT_EQ(buttons, key->IsProgrammable() ? 1 : 0) << key->GetHardkeyName();
    }
}

// The picture holds together: keys on the body, off the screen and off each other, names
// unique, the firm labels inside the screen above their keys.
TEST_F(HardkeysLogic, TheKeysLieOnTheBodyApartFromTheScreenAndEachOther) {
    const Layout::Rect screen = Layout::Screen();
    EXPECT_TRUE((Layout::Rect{0, 0, Layout::Width(), Layout::Height()}.Contains(Layout::Body())));
    std::set<std::string> names;
    const auto& places = Layout::Slots();
    for (std::size_t s = 0; s < places.size(); ++s) {
        const Layout::Rect key = places[s].place;
        EXPECT_TRUE(names.insert(places[s].objectName).second) << places[s].objectName;
        EXPECT_TRUE(Layout::Body().Contains(key)) << places[s].objectName;
        EXPECT_FALSE(screen.Intersects(key)) << places[s].objectName;
        for (std::size_t o = s + 1; o < places.size(); ++o)
            EXPECT_FALSE(key.Intersects(places[o].place))
                << places[s].objectName << " " << places[o].objectName;
    }
    for (int firm : {Layout::FirstFirmKey, Layout::SecondFirmKey}) {
        const Layout::Rect label = Layout::LabelPlace(firm);
        const Layout::Rect key = Layout::SlotOfKey(firm)->place;
        EXPECT_TRUE(screen.Contains(label));
        EXPECT_TRUE(label.x <= key.x + key.width / 2 && key.x + key.width / 2 <= label.Right());
    }
    EXPECT_FALSE(Layout::SlotOfKey(0));
    EXPECT_EQ(Layout::LabelPlace(5).width, 0);
}

// The key folder: a device, the system folder, or the folder holding the system page;
// anything else edits no keys.
TEST_F(HardkeysLogic, TheKeyFolderFollowsTheSelection) {
    struct Case {
        CPropertyTarget target;
        CFolder* folder;
    };
    const Case cases[] = {
        {Target(tv), tv},
        {Target(system), system},
        {Target(systemPage), system},
        {Target(main), nullptr},
        {{&doc, button, main, nullptr}, nullptr},
        {{}, nullptr},
    };
    for (const Case& c : cases) {
        logic.ShowTarget(c.target);
        EXPECT_EQ(logic.GetKeyFolder(), c.folder) << CModelText::Name(c.target.folder);
        EXPECT_EQ(logic.GetDocument(), c.folder ? &doc : nullptr);
    }
}

TEST_F(HardkeysLogic, TheCurrentKeySurvivesRefreshesOfTheSameFolderOnly) {
    logic.ShowTarget(Target(tv));
    EXPECT_EQ(logic.GetCurrentIndex(), -1);
    EXPECT_EQ(logic.GetCurrentKey(), nullptr);
    EXPECT_TRUE(logic.Press(SlotOf(7)));
    EXPECT_EQ(logic.GetCurrentKey(), tv->GetHardkey(7));
    // A button of the picture without a key changes nothing.
    EXPECT_FALSE(logic.Press(static_cast<int>(Layout::Slots().size()) - 1));
    EXPECT_FALSE(logic.Press(-1));
    EXPECT_EQ(logic.GetCurrentIndex(), 7);
    logic.ShowTarget(Target(tv));
    EXPECT_EQ(logic.GetCurrentIndex(), 7);
    // The system page edits the system folder's keys: another folder.
    logic.ShowTarget(Target(systemPage));
    EXPECT_EQ(logic.GetCurrentIndex(), -1);
    logic.Press(SlotOf(7));
    logic.ShowTarget(Target(system));
    EXPECT_EQ(logic.GetCurrentKey(), system->GetHardkey(7));
}

TEST_F(HardkeysLogic, OnlyTheFirmKeysHaveALabelAndTheHintInTheirTip) {
    tv->GetHardkey(3)->SetHardkeyLabel("Guide");
    logic.ShowTarget(Target(tv));
    EXPECT_FALSE(logic.GetLabelField().enabled);
    logic.Press(SlotOf(5));
    EXPECT_EQ(logic.GetLabelField().text, " ");
    EXPECT_FALSE(logic.GetLabelField().enabled);
    EXPECT_FALSE(logic.TypeLabel("x"));
    EXPECT_FALSE(logic.SetLabel("x"));
    EXPECT_EQ(tv->GetHardkey(5)->GetHardkeyLabel(), "");
    logic.Press(SlotOf(3));
    EXPECT_EQ(logic.GetLabelField().text, "Guide");
    EXPECT_TRUE(logic.GetLabelField().enabled);

    EXPECT_EQ(logic.ToolTip(SlotOf(5)), "Volume +");
    EXPECT_EQ(logic.ToolTip(SlotOf(4)), "Firm2\nDouble-click to change label.");
    EXPECT_EQ(logic.ToolTip(static_cast<int>(Layout::Slots().size()) - 1), "");
}

// Typing shows the label on the key at once and marks the document; the typing as a whole
// is one step back.
TEST_F(HardkeysLogic, TypingALabelIsImmediateAndUndoneAsOneStep) {
    CHardkey* firm2 = tv->GetHardkey(4);
    firm2->SetHardkeyLabel("Old");
    logic.ShowTarget(Target(tv));
    logic.Press(SlotOf(4));
    doc.SetModified(false);
    for (const char* text : {"N", "Ne", "New"})
        EXPECT_TRUE(logic.TypeLabel(text));
    EXPECT_EQ(firm2->GetHardkeyLabel(), "New");
    EXPECT_TRUE(doc.GetModified());
    EXPECT_EQ(UndoCount(), 0);
    // Choosing another key ends the typing.
    logic.Press(SlotOf(5));
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_FALSE(logic.FinishLabel());

    doc.OnEditUndo();
    EXPECT_EQ(firm2->GetHardkeyLabel(), "Old");
    doc.OnEditRedo();
    EXPECT_EQ(firm2->GetHardkeyLabel(), "New");

    // Typing back to where it started keeps no step; a label set in one go keeps one.
    logic.Press(SlotOf(4));
    logic.TypeLabel("Ne");
    logic.TypeLabel("New");
    EXPECT_FALSE(logic.FinishLabel());
    EXPECT_TRUE(logic.SetLabel("Guide"));
    EXPECT_EQ(UndoCount(), 2);
    doc.OnEditUndo();
    EXPECT_EQ(firm2->GetHardkeyLabel(), "New");
}

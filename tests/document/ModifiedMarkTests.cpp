#include "AppContext.h"
#include "DocVorn.h"
#include "DocumentEdit.h"
#include "ModelBuilder.h"
#include "NoFileDocumentIO.h"
#include "ScriptedPrompt.h"
#include "UndoRedo.h"
#include "UndoRedoElement.h"
#include "WidgetButton.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using E = CUndoRedoElement;

// One button whose label the steps change; the document counts as saved at the start.
class ModifiedMark : public ::testing::Test {
protected:
    ModifiedMark() {
        CModelBuilder build(doc);
        button = build.AddButton(build.AddPage(build.AddDevice("TV"), "Main"), "Play");
        doc.SetModified(false);
    }

    void Relabel(const std::string& label) {
        edit.Record(
            105,
            [&](E& e) {
                e.SetWidgetButton(button);
                e.SetButtonLabel(button->GetLabel());
            },
            [&] { button->SetLabel(label); });
    }
    void Zoom(float factor) {
        edit.Record(
            450, [&](E& e) { e.SetZoomFactor(doc.GetZoomFactor()); },
            [&] { doc.SetZoomFactor(factor); });
    }
    // The mark in the flag and in the title agree.
    bool Marked() const {
        EXPECT_EQ(doc.GetTitle().find('*') != std::string::npos, doc.GetModified());
        return doc.GetModified();
    }

    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn doc{app};
    CDocumentEdit edit{doc};
    CWidgetButton* button = nullptr;
};

} // namespace

// The mark follows the history: clear exactly while it stands where the file was saved.
TEST_F(ModifiedMark, UndoToTheSavedStateClearsTheMarkAndRedoPastItSetsIt) {
    Relabel("One");
    doc.SetModified(false); // saved with "One"
    Relabel("Two");
    EXPECT_TRUE(Marked());

    doc.OnEditUndo();
    EXPECT_EQ(button->GetLabel(), "One");
    EXPECT_FALSE(Marked());
    doc.OnEditUndo();
    EXPECT_TRUE(Marked());
    doc.OnEditRedo();
    EXPECT_FALSE(Marked());
    doc.OnEditRedo();
    EXPECT_TRUE(Marked());
}

// After undoing past the saved state, a new edit leaves that state out of reach: no
// sequence of undo and redo gives the saved file back.
TEST_F(ModifiedMark, ANewEditAfterUndoingPastTheSavedStateMakesItUnreachable) {
    Relabel("One");
    doc.SetModified(false);
    doc.OnEditUndo();
    Relabel("Other");
    EXPECT_TRUE(Marked());
    doc.OnEditUndo();
    EXPECT_EQ(button->GetLabel(), "Play");
    EXPECT_TRUE(Marked());
    doc.OnEditRedo();
    EXPECT_TRUE(Marked());
}

// A history that lost its oldest steps cannot go back to a state before them.
TEST_F(ModifiedMark, AHistoryTruncatedPastTheSavedStateNeverClearsTheMark) {
    doc.GetUndoRedo().SetMaxUndo(2);
    Relabel("One");
    Relabel("Two");
    Relabel("Three"); // "One" falls out of the history
    while (doc.CanUndo()) {
        doc.OnEditUndo();
        EXPECT_TRUE(Marked());
    }
    EXPECT_EQ(button->GetLabel(), "One");

    // Saved within the kept steps, the state stays reachable as the oldest fall out.
    doc.SetModified(false);
    Relabel("Four");
    Relabel("Five");
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(button->GetLabel(), "One");
    EXPECT_FALSE(Marked());
}

// Zooming is not kept in the file: recording, undoing or redoing it leaves the mark as it
// was, wherever in the history it stands.
TEST_F(ModifiedMark, ZoomStepsLeaveTheMarkAsItWas) {
    Zoom(2.0f);
    EXPECT_FALSE(Marked());
    Relabel("One");
    Zoom(3.0f);
    EXPECT_TRUE(Marked());
    doc.OnEditUndo(); // the zoom
    EXPECT_TRUE(Marked());
    doc.OnEditUndo(); // the label
    EXPECT_FALSE(Marked());
    doc.OnEditUndo(); // the first zoom
    EXPECT_FALSE(Marked());
    doc.OnEditRedo();
    EXPECT_FALSE(Marked());
    doc.OnEditRedo();
    EXPECT_TRUE(Marked());
}

// An edit that keeps no history (and a change that comes from outside, such as a merge) makes
// the document differ from its file for good: no undo clears the mark.
TEST_F(ModifiedMark, AnEditWithoutHistoryKeepsTheMarkThroughUndo) {
    Relabel("One");
    doc.SetModified(false);
    edit.Apply([&] { button->SetGID(7); }, CViewHint(CViewHint::Change::Changed, button));
    EXPECT_TRUE(Marked());
    Relabel("Two");
    doc.OnEditUndo();
    EXPECT_TRUE(Marked());
}

// A step that could not be applied leaves the model in an unknown state.
TEST_F(ModifiedMark, AFailedUndoSetsTheMark) {
    auto* broken = new E;
    broken->SetElementType(105); // names no button
    broken->SetDocBase(&doc);
    doc.GetUndoRedo().AddElement(broken, CUndoRedo::UndoList);
    doc.SetModified(false);
    doc.OnEditUndo();
    EXPECT_TRUE(Marked());
}

// A configuration never saved has no file yet: Save asks for a name although nothing changed.
TEST_F(ModifiedMark, SavingAnUntouchedNewConfigurationAsksForAName) {
    CDocVorn fresh(app);
    ASSERT_TRUE(fresh.OnNewDocument());
    EXPECT_FALSE(fresh.GetModified());
    fresh.OnFileSave();
    EXPECT_EQ(prompt.GetFileDialogs().size(), 1u);
}

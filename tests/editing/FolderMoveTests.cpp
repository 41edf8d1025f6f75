/*
 * Checks how the folder editor reorders, drops and copies devices and pages in the tree, using the
 * scene that CFolderScene builds. Each test walks a table of cases, and each case picks folders
 * from the scene through a lambda. Tests whose cases edit the model call SetUp again before each
 * case, so every case starts from the same documents. Results are checked by folder order, by
 * comparing whole-document dumps, by the newest undo element's type, and by undoing and redoing
 * the edit.
 */
#include "FolderEditor.h"
#include "FolderRules.h"
#include "FolderScene.h"
#include "ModelDump.h"
#include "Selection.h"
#include "UndoRedo.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using FolderMoveTest = CFolderScene;

// Names of a folder's sub-folders (or of the document's top-level folders), in order.
std::vector<std::string> Names(const CModelDocument& document) {
    std::vector<std::string> names;
    for (int f = 0; f < document.GetNrOfFolders(); ++f)
        names.push_back(document.GetFolder(f)->GetFolderName());
    return names;
}

std::vector<std::string> Names(const CFolder& folder) {
    std::vector<std::string> names;
    for (int f = 0; f < folder.GetNrOfFolders(); ++f)
        names.push_back(folder.GetFolder(f)->GetFolderName());
    return names;
}

// Ends of the sibling list, the System and Home devices, System and Home pages, and a null folder
// must all refuse to move. Middle folders may move both ways.
TEST_F(FolderMoveTest, MoveUpAndDownStopAtTheEndsAndNeverMoveSystemItems) {
    struct Case {
        const char* name;
        std::function<CFolder*(CFolderScene&)> folder;
        bool up;
        bool down;
    };
    const std::vector<Case> cases = {
        {"first device", [](CFolderScene& s) { return s.m_tv; }, false, true},
        {"middle device", [](CFolderScene& s) { return s.m_radio; }, true, true},
        {"last device", [](CFolderScene& s) { return s.m_dvd; }, true, false},
        {"first page", [](CFolderScene& s) { return s.m_main; }, false, true},
        {"last page", [](CFolderScene& s) { return s.m_extra; }, true, false},
        {"only page", [](CFolderScene& s) { return s.m_tuner; }, false, false},
        {"System device", [](CFolderScene& s) { return s.m_system; }, false, false},
        {"system page", [](CFolderScene& s) { return s.m_setup; }, false, false},
        {"Home device", [](CFolderScene& s) { return s.m_home; }, false, false},
        {"nothing", [](CFolderScene&) { return nullptr; }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same table also covers TV's pages: Main is first, Extra is last, and Tuner is
        // Radio's only page.
        CFolder* folder = c.folder(*this);
        EXPECT_EQ(m_editor->CanMoveUp(folder), c.up);
        EXPECT_EQ(m_editor->CanMoveDown(folder), c.down);
        const std::string before = Dump();
        // Only the moves expected to fail are tried, so no case edits the scene and one build
        // serves the whole table. The dump comparison and the empty undo list then show that a
        // refused move neither changes the model nor records anything.
        if (!c.up) {
            EXPECT_FALSE(m_editor->MoveUp(folder));
        }
        if (!c.down) {
            EXPECT_FALSE(m_editor->MoveDown(folder));
        }
        EXPECT_EQ(Dump(), before);
    }
    EXPECT_EQ(NrOfUndoElements(), 0);
}

// Each move swaps a folder with its neighbour. TV down swaps with Radio, and DVD up swaps with
// Radio. On TV's two pages, Main down and Extra up give the same result. Up and down moves are
// expected to record different undo element types.
TEST_F(FolderMoveTest, MovesSwapNeighboursAndUndoPutsThemBack) {
    struct Case {
        const char* name;
        std::function<bool(CFolderScene&)> move;
        int undoType;
        std::function<std::vector<std::string>(CFolderScene&)> order;
        std::vector<std::string> expected;
    };
    auto topLevel = [](CFolderScene& s) { return Names(*s.m_document); };
    auto tvPages = [](CFolderScene& s) { return Names(*s.m_tv); };
    const std::vector<Case> cases = {
        {"device down",
         [](CFolderScene& s) { return s.m_editor->MoveDown(s.m_tv); },
         552,
         topLevel,
         {"System", "Home", "Radio", "TV", "DVD"}},
        {"device up",
         [](CFolderScene& s) { return s.m_editor->MoveUp(s.m_dvd); },
         551,
         topLevel,
         {"System", "Home", "TV", "DVD", "Radio"}},
        {"page down",
         [](CFolderScene& s) { return s.m_editor->MoveDown(s.m_main); },
         552,
         tvPages,
         {"Extra", "Main"}},
        {"page up",
         [](CFolderScene& s) { return s.m_editor->MoveUp(s.m_extra); },
         551,
         tvPages,
         {"Extra", "Main"}},
    };
    for (const Case& c : cases) {
        // Each case edits the scene, so it is rebuilt first. SetUp tears down the previous
        // documents before building new ones.
        SetUp();
        SCOPED_TRACE(c.name);
        const std::string before = Dump();
        ASSERT_TRUE(c.move(*this));
        EXPECT_EQ(c.order(*this), c.expected);
        // NewestUndoType puts the element back after reading it, so the undo in ExpectUndoAndRedo
        // can still find it.
        EXPECT_EQ(NewestUndoType(), c.undoType);
        // Links follow the objects, not the places.
        EXPECT_EQ(m_play->IsLinked(), 1);
        // The dump taken right after the move is what redo must reproduce.
        ExpectUndoAndRedo(before, Dump());
    }
}

// CanDrop is static and takes the dragged folder, the target, and whether both share a document. A
// null target stands for empty space: a device may land there, but a page may not. GetFolder(1) of
// Other is its Home device, as SetUp builds it second.
TEST_F(FolderMoveTest, DropRules) {
    struct Case {
        const char* name;
        std::function<CFolder*(CFolderScene&)> dragged;
        std::function<CFolder*(CFolderScene&)> target;
        bool sameDocument;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"device on device", [](CFolderScene& s) { return s.m_dvd; },
         [](CFolderScene& s) { return s.m_tv; }, true, true},
        {"device on a page of a device", [](CFolderScene& s) { return s.m_dvd; },
         [](CFolderScene& s) { return s.m_main; }, true, true},
        {"device on its own page", [](CFolderScene& s) { return s.m_tv; },
         [](CFolderScene& s) { return s.m_main; }, true, false},
        {"device on Home", [](CFolderScene& s) { return s.m_tv; },
         [](CFolderScene& s) { return s.m_home; }, true, false},
        {"device on nothing", [](CFolderScene& s) { return s.m_tv; },
         [](CFolderScene&) { return nullptr; }, true, true},
        {"device on itself", [](CFolderScene& s) { return s.m_tv; },
         [](CFolderScene& s) { return s.m_tv; }, true, false},
        {"page on page of another device", [](CFolderScene& s) { return s.m_main; },
         [](CFolderScene& s) { return s.m_tuner; }, true, true},
        {"page on device", [](CFolderScene& s) { return s.m_main; },
         [](CFolderScene& s) { return s.m_dvd; }, true, true},
        {"page on Home", [](CFolderScene& s) { return s.m_main; },
         [](CFolderScene& s) { return s.m_home; }, true, false},
        {"home page on a device", [](CFolderScene& s) { return s.m_start; },
         [](CFolderScene& s) { return s.m_tv; }, true, false},
        {"page on System", [](CFolderScene& s) { return s.m_main; },
         [](CFolderScene& s) { return s.m_system; }, true, false},
        {"system page", [](CFolderScene& s) { return s.m_setup; },
         [](CFolderScene& s) { return s.m_tv; }, true, false},
        {"Home device", [](CFolderScene& s) { return s.m_home; },
         [](CFolderScene& s) { return s.m_tv; }, true, false},
        {"page on nothing", [](CFolderScene& s) { return s.m_main; },
         [](CFolderScene&) { return nullptr; }, true, false},
        {"page into Home of another document", [](CFolderScene& s) { return s.m_main; },
         [](CFolderScene& s) { return s.m_other->GetFolder(1); }, false, true},
        {"device onto another document's Home", [](CFolderScene& s) { return s.m_tv; },
         [](CFolderScene& s) { return s.m_other->GetFolder(1); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the verdict is checked, and nothing is moved.
        EXPECT_EQ(CFolderEditor::CanDrop(c.dragged(*this), c.target(*this), c.sameDocument),
                  c.allowed);
    }
}

// Within a document the dragged folder takes the target's place; undo puts it back.
TEST_F(FolderMoveTest, DragsMoveWithinTheDocument) {
    struct Case {
        const char* name;
        std::function<CFolder*(CFolderScene&)> dragged;
        std::function<CFolder*(CFolderScene&)> target;
        int undoType;
        std::function<std::vector<std::string>(CFolderScene&)> order;
        std::vector<std::string> expected;
    };
    auto topLevel = [](CFolderScene& s) { return Names(*s.m_document); };
    auto radioPages = [](CFolderScene& s) { return Names(*s.m_radio); };
    // The dragged folder takes the target's place. DVD on TV lands before TV. TV on Disc, a page
    // of DVD, lands after DVD, and so does TV dropped on nothing. Extra dropped on Tuner goes
    // before it inside Radio, while Main dropped on Radio itself is appended to Radio's pages.
    // Device and page moves are expected to record different undo types.
    const std::vector<Case> cases = {
        {"last device onto the first",
         [](CFolderScene& s) { return s.m_dvd; },
         [](CFolderScene& s) { return s.m_tv; },
         554,
         topLevel,
         {"System", "Home", "DVD", "TV", "Radio"}},
        {"first device onto a page of the last",
         [](CFolderScene& s) { return s.m_tv; },
         [](CFolderScene& s) { return s.m_disc; },
         554,
         topLevel,
         {"System", "Home", "Radio", "DVD", "TV"}},
        {"device onto nothing",
         [](CFolderScene& s) { return s.m_tv; },
         [](CFolderScene&) { return nullptr; },
         554,
         topLevel,
         {"System", "Home", "Radio", "DVD", "TV"}},
        {"page onto a page of another device",
         [](CFolderScene& s) { return s.m_extra; },
         [](CFolderScene& s) { return s.m_tuner; },
         553,
         radioPages,
         {"Extra", "Tuner"}},
        {"page onto another device",
         [](CFolderScene& s) { return s.m_main; },
         [](CFolderScene& s) { return s.m_radio; },
         553,
         radioPages,
         {"Tuner", "Main"}},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.name);
        const std::string before = Dump();
        // The pointer is taken before the move, so the selection check can use the same folder
        // after it.
        CFolder* dragged = c.dragged(*this);
        ASSERT_TRUE(m_editor->MoveTo(dragged, c.target(*this)));
        EXPECT_EQ(c.order(*this), c.expected);
        EXPECT_EQ(NewestUndoType(), c.undoType);
        // DeviceOf runs after MoveTo, so the expected selection is taken from where the dragged
        // folder now sits.
        EXPECT_EQ(m_app.GetSelection().GetFolder(), CFolderRules::DeviceOf(dragged));
        ExpectUndoAndRedo(before, Dump());
    }
    // A page dropped on itself or at its own place changes nothing.
    SetUp();
    EXPECT_FALSE(m_editor->MoveTo(m_extra, m_extra));
    // Extra is already the last page of TV, so appending it to TV would leave it where it is.
    EXPECT_FALSE(m_editor->MoveTo(m_extra, m_tv));
    // Neither refused drop records an undo element.
    EXPECT_EQ(NrOfUndoElements(), 0);
}

// Into another document a drop copies: the source stays, the target gets a copy without
// links, and the clipboard keeps nothing of the drag.
TEST_F(FolderMoveTest, DragsCopyIntoAnotherDocument) {
    // Kept so that the copies can be shown to leave the source document unchanged.
    const std::string source = Dump();
    // A null target appends: TV lands after Amp, the last device of Other, and brings both its
    // pages.
    CFolder* device = CFolderEditor::CopyTo(m_tv, *m_other, nullptr);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(Names(*m_other), (std::vector<std::string>{"System", "Home", "Amp", "TV"}));
    EXPECT_EQ(Names(*device), (std::vector<std::string>{"Main", "Extra"}));

    const std::string before = DumpOther();
    // Targeting Amp page places the copy right after it, inside Amp.
    CFolder* copy = CFolderEditor::CopyTo(m_extra, *m_other, m_ampPage);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Dump(), source);
    EXPECT_EQ(Names(*m_amp), (std::vector<std::string>{"Amp page", "Extra"}));
    // Widget 0 of the copied page is its Link button. An action count of zero shows that the link
    // did not travel.
    EXPECT_EQ(static_cast<CWidgetButton*>(static_cast<CFolderPage*>(copy)->GetWidget(0))
                  ->GetNrOfActions(),
              0);
    EXPECT_EQ(m_clipboard.GetClipboardType(), CClipboard::Empty);
    EXPECT_FALSE(CFolderEditor(*m_other).CanPaste(m_amp));
    // There is one undo element per CopyTo. A single undo removes only the page copy, so Other
    // matches the dump taken after the device copy.
    EXPECT_EQ(m_other->GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList), 2);
    m_other->OnEditUndo();
    EXPECT_EQ(DumpOther(), before);
}

} // namespace

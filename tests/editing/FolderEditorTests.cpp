/*
 * Tests the folder tree editor on a CFolderScene: inserting devices and pages, deleting, cutting,
 * copying and pasting them, hiding them, marking templates, protecting the document and moving a
 * page between devices. Most tests take a Dump before an edit, check the folder, selection, link
 * counts and newest undo type, then undo and redo to compare dumps again. Deleting a folder that
 * buttons link to goes through the scripted prompt: a test queues an answer with Reply and reads
 * back what was shown with GetShown and LastText. Table-driven tests that need a fresh scene call
 * SetUp for each case.
 */
#include "FolderEditor.h"
#include "FolderRules.h"
#include "FolderScene.h"
#include "LinkAudit.h"
#include "ModelDump.h"
#include "Selection.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Answer = CPrompt::Answer;

// The tests compare these texts by equality with what the prompt showed, so any change to the
// editor's wording fails them.
const std::string DeviceQuestion =
    "There are one or more buttons linked to this device!\nThese links will be removed if you "
    "remove this device!\nDo you want to continue?";
const std::string PageQuestion =
    "There are one or more buttons linked to this page!\nThese links will be removed if you "
    "remove this page!\nDo you want to continue?";

using FolderEditorTest = CFolderScene;

TEST_F(FolderEditorTest, InsertsDevicesAndPagesWithTheirNamesAndScreenGeometry) {
    // Each case gives how to insert, the expected undo type and folder type, the default name, and
    // the selection kind expected afterwards.
    struct Case {
        const char* name;
        std::function<CFolder*(CFolderScene&)> insert;
        int undoType;
        int folderType;
        std::string label;
        int selectionKind;
    };
    const std::vector<Case> cases = {
        {"device", [](CFolderScene& s) { return s.m_editor->InsertDevice(); }, 301,
         CFolder::TypeDevice, "New Device", 103},
        {"page", [](CFolderScene& s) { return s.m_editor->InsertPage(*s.m_tv); }, 201,
         CFolder::TypePage, "New Page", 101},
        {"home page", [](CFolderScene& s) { return s.m_editor->InsertPage(*s.m_home); }, 201,
         CFolder::TypeHomePage, "Home Page", 108},
    };
    // The cases run on one scene without SetUp, so each insert adds to what earlier cases left;
    // the before dump is taken afresh for each case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = Dump();
        CFolder* folder = c.insert(*this);
        ASSERT_NE(folder, nullptr);
        EXPECT_EQ(folder->GetFolderType(), c.folderType);
        EXPECT_EQ(folder->GetFolderName(), c.label);
        EXPECT_EQ(folder->GetDimension(), CDimension(320, 240));
        // Appended at the end of its device, or of the document.
        EXPECT_EQ(CFolderRules::IndexOf(folder), CFolderRules::NrOfSiblings(folder) - 1);
        if (auto* page = dynamic_cast<CFolderPage*>(folder)) {
            EXPECT_EQ(page->GetMaxNrOfWidgets(), 255);
            EXPECT_EQ(page->GetPosition(), (CPoint{0, 0}));
        } else {
            EXPECT_EQ(folder->GetNrOfHardkeys(), 18);
        }
        EXPECT_EQ(NewestUndoType(), c.undoType);
        EXPECT_TRUE(m_document->GetModified());
        EXPECT_EQ(m_app.GetSelection().GetKind(), c.selectionKind);
        // The selection is expected on whatever DeviceOf reports for the new folder, which for a
        // page is the device holding it.
        EXPECT_EQ(m_app.GetSelection().GetFolder(), CFolderRules::DeviceOf(folder));
        ExpectUndoAndRedo(before, Dump());
    }
}

TEST_F(FolderEditorTest, NoPageGoesUnderTheSystemDevice) {
    EXPECT_FALSE(m_editor->CanInsertPage(m_system));
    EXPECT_FALSE(m_editor->CanInsertPage(m_setup));
    EXPECT_EQ(m_editor->InsertPage(*m_system), nullptr);
    EXPECT_EQ(NrOfUndoElements(), 0);
    EXPECT_TRUE(m_editor->CanInsertPage(m_main));
}

// Deleting a folder that buttons link to asks first; No leaves everything as it was, with
// nothing recorded; Yes removes the folder and the links to it, which undo gives back.
TEST_F(FolderEditorTest, DeleteAsksAboutLinksAndDecliningChangesNothing) {
    struct Case {
        const char* name;
        std::function<CFolder*(CFolderScene&)> folder;
        std::string question; // empty: nothing links to it
        int undoType;
    };
    const std::vector<Case> cases = {
        {"linked device", [](CFolderScene& s) { return s.m_tv; }, DeviceQuestion, 302},
        {"linked page", [](CFolderScene& s) { return s.m_extra; }, PageQuestion, 202},
        {"device", [](CFolderScene& s) { return s.m_dvd; }, "", 302},
        {"page", [](CFolderScene& s) { return s.m_disc; }, "", 202},
    };
    // SetUp rebuilds the scene for every case and answer, since a Yes deletes the folder that the
    // next run needs in place.
    for (const Case& c : cases) {
        for (Answer answer : {Answer::No, Answer::Yes}) {
            SetUp();
            SCOPED_TRACE(std::string(c.name) + (answer == Answer::Yes ? " yes" : " no"));
            CFolder* folder = c.folder(*this);
            const std::string before = Dump();
            m_prompt.Clear();
            m_prompt.Reply(answer);
            const bool asked = !c.question.empty();
            const bool deleted = m_editor->Delete(folder, false);
            // The prompt appears once only when something links to the folder; unlinked folders go
            // without asking.
            EXPECT_EQ(m_prompt.GetShown().size(), asked ? 1u : 0u);
            if (asked) {
                EXPECT_EQ(m_prompt.LastText(), c.question);
            }
            // A declined delete must leave the dump, the undo list and the modified flag exactly
            // as they were.
            if (asked && answer == Answer::No) {
                EXPECT_FALSE(deleted);
                EXPECT_EQ(Dump(), before);
                EXPECT_EQ(NrOfUndoElements(), 0);
                EXPECT_FALSE(m_document->GetModified());
                continue;
            }
            EXPECT_TRUE(deleted);
            // An index of -1 means the folder is no longer among its siblings, and its link count
            // is 0 once the links to it are removed.
            EXPECT_EQ(CFolderRules::IndexOf(folder), -1);
            EXPECT_EQ(folder->IsLinked(), 0);
            EXPECT_EQ(NewestUndoType(), c.undoType);
            const std::string after = Dump();
            // Undo gives back the folder with the links to it; redoing replays the delete
            // the user agreed to, without asking again.
            m_document->OnEditUndo();
            EXPECT_GE(CFolderRules::IndexOf(folder), 0);
            EXPECT_EQ(Dump(), before);
            m_document->OnEditRedo();
            EXPECT_EQ(m_prompt.GetShown().size(), asked ? 1u : 0u);
            EXPECT_EQ(Dump(), after);
        }
    }
}

// Deleting TV takes away the aliases that point into it (Power's device link, Jump's jump to
// Extra) and stops counting the aliases TV's own buttons carry (Link's link to Play).
TEST_F(FolderEditorTest, DeletingADeviceReleasesTheLinksToItAndFromIt) {
    // These starting counts must drop to 0 with the delete and come back with the undo.
    ASSERT_EQ(m_play->IsLinked(), 1);
    ASSERT_EQ(m_tv->IsLinked(), 3);
    m_prompt.Reply(Answer::Yes);
    ASSERT_TRUE(m_editor->Delete(m_tv, false));
    EXPECT_EQ(m_power->GetNrOfActions(), 0);
    // The first widget of Tuner is checked both for its own link count and for its actions, and
    // both must be 0 after TV goes.
    EXPECT_EQ(m_tuner->GetWidget(0)->IsLinked(), 0);
    EXPECT_EQ(static_cast<CWidgetButton*>(m_tuner->GetWidget(0))->GetNrOfActions(), 0);
    EXPECT_EQ(m_play->IsLinked(), 0);
    EXPECT_EQ(m_tv->IsLinked(), 0);
    // Undo brings TV back at its place with the links to it, and Link counts on Play again.
    m_document->OnEditUndo();
    // Undo must put TV back at index 2 of the document, where it stood before.
    EXPECT_EQ(m_document->GetFolder(2), m_tv);
    EXPECT_EQ(m_power->GetNrOfActions(), 1);
    EXPECT_EQ(m_play->IsLinked(), 1);
    EXPECT_EQ(m_tv->IsLinked(), 3);
}

// A link between two buttons of the same page leaves and comes back with the page.
TEST_F(FolderEditorTest, DeletingAPageKeepsTheLinksAmongItsOwnButtons) {
    // Menu gets a button link to Eject on the same page, so both ends of the link leave with Disc
    // together.
    auto* eject = static_cast<CWidgetButton*>(m_disc->GetWidget(0));
    CWidgetButton* menu = CModelBuilder(*m_document).AddButton(m_disc, "Menu");
    menu->AddAction(CModelBuilder::ButtonLink(m_dvd, m_disc, eject));
    const std::string before = Dump();
    m_prompt.Reply(Answer::Yes);
    ASSERT_TRUE(m_editor->Delete(m_disc, false));
    EXPECT_EQ(menu->GetNrOfActions(), 1);
    EXPECT_EQ(eject->IsLinked(), 0); // not counted while the page is away
    m_document->OnEditUndo();
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(eject->IsLinked(), 1);
}

TEST_F(FolderEditorTest, SystemAndHomeFoldersAreNeitherDeletedNorCopied) {
    // A null folder is refused like the protected ones: every call returns false with no prompt
    // and no undo element.
    for (CFolder* folder : std::vector<CFolder*>{m_system, m_setup, m_home, nullptr}) {
        EXPECT_FALSE(m_editor->CanDelete(folder));
        EXPECT_FALSE(m_editor->Delete(folder, false));
        EXPECT_FALSE(m_editor->Cut(folder));
        EXPECT_FALSE(m_editor->CanCopy(folder));
    }
    // Start, unlike the home device, may be deleted.
    EXPECT_TRUE(m_editor->CanDelete(m_start));
    EXPECT_EQ(NrOfUndoElements(), 0);
    EXPECT_TRUE(m_prompt.GetShown().empty());
}

TEST_F(FolderEditorTest, CutAsksOnceAndDecliningKeepsTheClipboard) {
    // A page is copied first, so the test can see whether a declined cut leaves the clipboard
    // alone.
    m_editor->Copy(m_disc);
    ASSERT_EQ(m_clipboard.GetClipboardType(), CClipboard::Page);
    const std::string before = Dump();
    m_prompt.Reply(Answer::No);
    EXPECT_FALSE(m_editor->Cut(m_tv));
    EXPECT_EQ(m_clipboard.GetClipboardType(), CClipboard::Page);
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(NrOfUndoElements(), 0);

    m_prompt.Clear();
    m_prompt.Reply(Answer::Yes);
    EXPECT_TRUE(m_editor->Cut(m_tv));
    EXPECT_EQ(m_prompt.GetShown().size(), 1u);
    EXPECT_EQ(m_clipboard.GetClipboardType(), CClipboard::Device);
    EXPECT_EQ(NrOfUndoElements(), 1);
    EXPECT_EQ(NewestUndoType(), 302);
    // The cut device is pasted back after Radio; undoing both puts the original back with
    // the link among its own buttons.
    CFolder* pasted = m_editor->Paste(m_radio);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetFolderName(), "TV");
    // Index 3 is the place right after Radio among the document's folders.
    EXPECT_EQ(CFolderRules::IndexOf(pasted), 3);
    // The first undo removes the paste and the second undoes the cut.
    m_document->OnEditUndo();
    m_document->OnEditUndo();
    EXPECT_EQ(m_document->GetFolder(2), m_tv);
    EXPECT_EQ(m_link->GetNrOfActions(), 1);
    EXPECT_EQ(m_play->IsLinked(), 1);
}

// Copying a page and pasting it in the same configuration keeps its links and counts them on
// their targets; in another configuration the links are left out and nothing counts.
TEST_F(FolderEditorTest, PastesCopiesWithinAndAcrossDocuments) {
    struct Case {
        const char* name;
        bool otherDocument;
        std::function<CFolder*(CFolderScene&)> copied;
        std::function<CFolder*(CFolderScene&)> selected;
        int index; // of the copy among its siblings
        int playLinks;
        int linkActions; // on the copy of Link
    };
    // Within one document the copy adds a second count on Play and the copied Link keeps its
    // action; in the other document Play stays at 1 and the copy carries no action.
    const std::vector<Case> cases = {
        {"page after a page", false, [](CFolderScene& s) { return s.m_extra; },
         [](CFolderScene& s) { return s.m_tuner; }, 1, 2, 1},
        {"page at the end of a device", false, [](CFolderScene& s) { return s.m_extra; },
         [](CFolderScene& s) { return s.m_tv; }, 2, 2, 1},
        {"home page from a page", false, [](CFolderScene& s) { return s.m_extra; },
         [](CFolderScene& s) { return s.m_start; }, 1, 2, 1},
        {"device after a device", false, [](CFolderScene& s) { return s.m_tv; },
         [](CFolderScene& s) { return s.m_radio; }, 4, 2, 1},
        {"device without a selection", false, [](CFolderScene& s) { return s.m_tv; },
         [](CFolderScene&) { return nullptr; }, 5, 2, 1},
        {"page into another document", true, [](CFolderScene& s) { return s.m_extra; },
         [](CFolderScene& s) { return s.m_ampPage; }, 1, 1, 0},
        {"device into another document", true, [](CFolderScene& s) { return s.m_tv; },
         [](CFolderScene& s) { return s.m_amp; }, 3, 1, 0},
    };
    for (const Case& c : cases) {
        // SetUp gives every case a fresh scene and clipboard, so copies from earlier cases do not
        // shift the expected indices.
        SetUp();
        SCOPED_TRACE(c.name);
        CDocVorn& target = c.otherDocument ? *m_other : *m_document;
        // A second editor works on the target document, while m_editor still copies from the
        // scene's own document.
        CFolderEditor editor(target);
        m_editor->Copy(c.copied(*this));
        CFolder* selected = c.selected(*this);
        ASSERT_TRUE(editor.CanPaste(selected));
        const std::string before = CModelDump::Of(target);
        CFolder* copy = editor.Paste(selected);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(CFolderRules::IndexOf(copy), c.index);
        EXPECT_EQ(m_app.GetSelection().GetFolder(), CFolderRules::DeviceOf(copy));
        EXPECT_EQ(m_play->IsLinked(), c.playLinks);
        auto* page = dynamic_cast<CFolderPage*>(copy);
        // For a device copy the page checked is its folder at index 1, taken as the copy of Extra.
        CFolderPage* extraCopy = page ? page : static_cast<CFolderPage*>(copy->GetFolder(1));
        if (page && CFolderRules::DeviceOf(page) == m_home) {
            EXPECT_EQ(page->GetFolderType(), CFolder::TypeHomePage);
        }
        EXPECT_EQ(static_cast<CWidgetButton*>(extraCopy->GetWidget(0))->GetNrOfActions(),
                  c.linkActions);
        const std::string after = CModelDump::Of(target);
        target.OnEditUndo();
        EXPECT_EQ(CModelDump::Of(target), before);
        // Undoing the paste takes away the copy's count, leaving Play with its single original
        // link.
        EXPECT_EQ(m_play->IsLinked(), 1);
        target.OnEditRedo();
        EXPECT_EQ(CModelDump::Of(target), after);
    }
}

TEST_F(FolderEditorTest, PasteNeedsWhatTheClipboardHoldsAndAPlaceForIt) {
    // Nothing is on the clipboard yet; after a page copy, a page or the home device takes it but
    // the system device and a null selection do not, while a device copy may be pasted at the
    // system device.
    EXPECT_FALSE(m_editor->CanPaste(m_tv));
    EXPECT_EQ(m_editor->Paste(m_tv), nullptr);
    m_editor->Copy(m_main);
    EXPECT_TRUE(m_editor->CanPaste(m_main));
    EXPECT_TRUE(m_editor->CanPaste(m_home));
    EXPECT_FALSE(m_editor->CanPaste(m_system));
    EXPECT_FALSE(m_editor->CanPaste(nullptr));
    m_editor->Copy(m_dvd);
    EXPECT_TRUE(m_editor->CanPaste(m_system));
    // A button copied on the canvas is nothing the tree pastes.
    m_clipboard.SetWidgetButton(m_play);
    m_clipboard.SetClipboardType(CClipboard::Button);
    EXPECT_FALSE(m_editor->CanPaste(m_tv));
    // None of these checks, refused or allowed, records an undo element.
    EXPECT_EQ(NrOfUndoElements(), 0);
}

TEST_F(FolderEditorTest, HidingMarksTheNameAndShowingTakesTheMarkOff) {
    struct Case {
        const char* name;
        std::function<CFolder*(CFolderScene&)> folder;
        int undoType;
    };
    const std::vector<Case> cases = {
        {"device", [](CFolderScene& s) { return s.m_tv; }, 306},
        {"page", [](CFolderScene& s) { return s.m_main; }, 204},
        {"home page", [](CFolderScene& s) { return s.m_start; }, 204},
    };
    // No SetUp here: each case toggles twice, so its folder ends shown, as the next case expects.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFolder* folder = c.folder(*this);
        const std::string name = folder->GetFolderName();
        const std::string shown = Dump();
        ASSERT_TRUE(m_editor->ToggleHidden(folder));
        // Hiding wraps the name in square brackets, and showing strips them again.
        EXPECT_EQ(folder->GetFolderName(), "[" + name + "]");
        EXPECT_EQ(NewestUndoType(), c.undoType);
        const std::string hidden = Dump();
        ASSERT_TRUE(m_editor->ToggleHidden(folder));
        EXPECT_EQ(folder->GetFolderName(), name);
        EXPECT_EQ(Dump(), shown);
        // After two toggles the newest undo hides the folder again and redo shows it, so hidden is
        // the state after undo and shown the state after redo.
        ExpectUndoAndRedo(hidden, shown);
    }
    // The home device and setup can be neither hidden nor shown.
    EXPECT_FALSE(m_editor->ToggleHidden(m_home));
    EXPECT_FALSE(m_editor->ToggleHidden(m_setup));
}

TEST_F(FolderEditorTest, TemplateFlagOnlyInAdvancedMode) {
    for (bool advanced : {false, true}) {
        SCOPED_TRACE(advanced);
        m_app.SetAdvancedMode(advanced);
        const std::string before = Dump();
        EXPECT_EQ(m_editor->CanToggleTemplate(m_tv), advanced);
        // ToggleTemplate returns whether it acted, so outside advanced mode it returns false and
        // the flag stays off.
        EXPECT_EQ(m_editor->ToggleTemplate(m_tv), advanced);
        EXPECT_EQ(m_tv->IsDeviceTemplate(), advanced);
        if (advanced) {
            EXPECT_EQ(NewestUndoType(), 307);
            ExpectUndoAndRedo(before, Dump());
        } else {
            EXPECT_EQ(NrOfUndoElements(), 0);
        }
        // The home device and pages never take the flag, in either mode.
        EXPECT_FALSE(m_editor->CanToggleTemplate(m_home));
        EXPECT_FALSE(m_editor->CanToggleTemplate(m_main));
    }
}

// The protection is the document's flag: undo puts back what it was.
TEST_F(FolderEditorTest, ProtectionIsToggledAndUndone) {
    const std::string before = Dump();
    m_editor->ToggleProtected();
    EXPECT_TRUE(m_document->IsProtected());
    EXPECT_TRUE(m_document->GetModified());
    EXPECT_EQ(NewestUndoType(), 308);
    ExpectUndoAndRedo(before, Dump());
    // After the undo and redo the flag is set again.
    EXPECT_TRUE(m_document->IsProtected());
}

} // namespace

namespace {

using FolderMoveLinks = CFolderScene;

// A page moved to another device takes the links to it along: Jump's jump to Extra names
// and counts on DVD from then on, so that deleting DVD removes it and deleting TV does not.
TEST_F(FolderMoveLinks, APageMovedToAnotherDeviceTakesTheLinksToItAlong) {
    // An empty vector stands for an audit with no mismatched link counts.
    const std::string before = Dump();
    const std::vector<std::string> none;
    ASSERT_EQ(m_tv->IsLinked(), 3);
    ASSERT_TRUE(m_editor->MoveTo(m_extra, m_dvd));
    EXPECT_EQ(m_extra->GetParentFolder(), m_dvd);
    // One of TV's three counts moves to DVD together with Extra.
    EXPECT_EQ(m_tv->IsLinked(), 2);
    EXPECT_EQ(m_dvd->IsLinked(), 1);
    EXPECT_EQ(CLinkAudit::Mismatches(*m_document), none);
    const std::string moved = Dump();

    m_prompt.Reply(Answer::Yes);
    // DVD now has a link to it, so deleting it asks the device question.
    ASSERT_TRUE(m_editor->Delete(m_dvd, false));
    EXPECT_EQ(m_prompt.LastText(), DeviceQuestion);
    EXPECT_EQ(CLinkAudit::Mismatches(*m_document), none);
    // The first undo brings DVD back and the second undoes the move; the redo replays only the
    // move.
    m_document->OnEditUndo();
    EXPECT_EQ(Dump(), moved);
    m_document->OnEditUndo();
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(m_tv->IsLinked(), 3);
    EXPECT_EQ(m_dvd->IsLinked(), 0);
    m_document->OnEditRedo();
    EXPECT_EQ(Dump(), moved);
    EXPECT_EQ(CLinkAudit::Mismatches(*m_document), none);
}

} // namespace

/*
 * Tests the copy, cut, paste and delete commands of CWidgetClipboardCommands on a shared
 * page-editing scene. Each test first selects objects through the fixture's selection helpers,
 * then runs a command and checks the pages, link counts, clipboard type, application selection,
 * prompts and undo history. Model dumps taken before a command are compared afterwards, which
 * proves that refused or declined commands change nothing. The commands read the selection held by
 * app, so every test selects before it copies, cuts, deletes or pastes. The last test runs each
 * command on a fresh document and replays undo and redo twice.
 */
#include "ActionAlias.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "ModelDump.h"
#include "PageEditScene.h"
#include "PageRules.h"
#include "WidgetButton.h"
#include "WidgetClipboardCommands.h"
#include "WidgetFrame.h"
#include "WidgetInserter.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <functional>
#include <string>

namespace {

using Marks = CModelDump::Marks;

// Exact text Delete must show when other buttons link to the selected one; the decline test
// compares the shown prompt against it character for character.
constexpr const char* LinkQuestion =
    "There are one or more buttons linked to this button!\nThese links will be removed if you "
    "remove this button!\nDo you want to continue?";

// Fixture over the page-editing test base that adds one command object and two lookup helpers used
// by the paste tests.
class WidgetClipboard : public CPageEditTest {
protected:
    // The number of alias actions of the button.
    static int AliasesOf(const CWidgetButton& button) {
        // Counts by dynamic type, so only CActionAlias actions count: a pasted Play that kept its
        // jump gives 1, and one that lost it gives 0.
        int aliases = 0;
        for (int a = 0; a < button.GetNrOfActions(); ++a)
            aliases += dynamic_cast<const CActionAlias*>(button.GetAction(a)) ? 1 : 0;
        return aliases;
    }

    CWidget* Last(const CFolderPage& page) const {
        // Paste appends, so the highest index holds the newest copy.
        return page.GetWidget(page.GetNrOfWidgets() - 1);
    }

    // Bound to doc, so it pastes only into that document's pages; tests that paste into another
    // document build a second instance bound to it.
    CWidgetClipboardCommands commands{doc};
};

} // namespace

// ---- Copy and paste ----

TEST_F(WidgetClipboard, APastedButtonKeepsItsJumpInItsOwnDocumentAndCountsOnTheTarget) {
    // Copy works on the current selection, so Play is selected first.
    Select(*s.main, s.play);
    ASSERT_TRUE(commands.CanCopy());
    commands.Copy();
    EXPECT_EQ(clipboard.GetClipboardType(), CClipboard::Button);
    // Counts are read before the paste, so the checks below are relative: each paste must add
    // exactly one to each of them.
    const int extraLinks = s.extra->IsLinked();
    const int tvLinks = s.tv->IsLinked();

    ASSERT_TRUE(commands.CanPaste(s.tuner));
    ASSERT_TRUE(commands.Paste(*s.tuner));
    // The cast also checks that the newest widget is a button, and the next check shows it is a
    // new object rather than Play itself.
    auto* copy = dynamic_cast<CWidgetButton*>(Last(*s.tuner));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, s.play);
    EXPECT_EQ(copy->GetLabel(), "Play");
    EXPECT_EQ(copy->GetPosition(), s.play->GetPosition());
    // Tuner is in the same document, so the alias survives; the paste raises both extra's and tv's
    // link counts by one.
    EXPECT_EQ(AliasesOf(*copy), 1);
    EXPECT_EQ(s.extra->IsLinked(), extraLinks + 1);
    EXPECT_EQ(s.tv->IsLinked(), tvLinks + 1);
    // The paste replaces the selection: the copy is now the selected button, marked selected
    // itself.
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::Button);
    EXPECT_EQ(app.GetSelection().GetWidget(), copy);
    EXPECT_TRUE(copy->IsSelected());
    EXPECT_EQ(s.tuner->GetLastInsertRect(), (CRect{0, 0, -1, -1}));

    // The clipboard keeps its content: a second paste is another copy.
    ASSERT_TRUE(commands.Paste(*s.tuner));
    // The second paste adds another distinct widget, and extra's count now stands two above its
    // starting value.
    EXPECT_NE(Last(*s.tuner), copy);
    EXPECT_EQ(s.extra->IsLinked(), extraLinks + 2);
}

TEST_F(WidgetClipboard, APasteIntoAnotherDocumentLeavesLinksAndJumpsBehind) {
    // A second document on the same app, so it shares the selection and the clipboard that the
    // first document's Copy filled.
    CDocVorn other(app);
    CPageEditScene target(other);
    Select(*s.main, s.play);
    commands.Copy();
    // Dump of the source document, compared at the end to show that pasting into the other
    // document leaves the source untouched.
    const std::string source = CModelDump::Of(doc);
    const int extraLinks = target.extra->IsLinked();

    // Pasting into other needs commands bound to other, since CanPaste refuses pages of a foreign
    // document.
    CWidgetClipboardCommands otherCommands(other);
    SelectPage(*target.empty);
    ASSERT_TRUE(otherCommands.Paste(*target.empty));
    auto* copy = dynamic_cast<CWidgetButton*>(Last(*target.empty));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDocument(), &other);
    // Only the beep survives: the jump aims into the source document, so it is dropped and no link
    // count in the target rises.
    ASSERT_EQ(copy->GetNrOfActions(), 1); // the beep
    EXPECT_EQ(AliasesOf(*copy), 0);
    EXPECT_EQ(target.extra->IsLinked(), extraLinks);
    EXPECT_EQ(CModelDump::Of(doc), source);
}

TEST_F(WidgetClipboard, APastedGroupFormsANewGroupAtTheFront) {
    SelectGroup(*s.main, s.group);
    commands.Copy();
    EXPECT_EQ(clipboard.GetClipboardType(), CClipboard::Group);
    // Extra holds no widgets before this paste, which the exact count of two below depends on.
    SelectPage(*s.extra);
    ASSERT_TRUE(commands.Paste(*s.extra));
    // Exactly the group's two members arrive, in their source order, and one new frame lists them
    // by the same indices as the page.
    ASSERT_EQ(s.extra->GetNrOfWidgets(), 2);
    ASSERT_EQ(s.extra->GetNrOfWidgetFrames(), 1);
    CWidgetFrame* frame = s.extra->GetWidgetFrame(0);
    ASSERT_EQ(frame->GetNrOfWidgets(), 2);
    EXPECT_EQ(frame->GetWidget(0), s.extra->GetWidget(0));
    EXPECT_EQ(frame->GetWidget(1), s.extra->GetWidget(1));
    EXPECT_EQ(dynamic_cast<CWidgetButton*>(frame->GetWidget(0))->GetLabel(), "Stop");
    // The new frame keeps the source group's frame rectangle.
    EXPECT_EQ(frame->GetFrameRect(), s.group->GetFrameRect());
    for (int m = 0; m < 2; ++m) {
        EXPECT_EQ(frame->GetWidget(m)->IsGrouped(), CWidget::GroupMember);
        EXPECT_TRUE(frame->GetWidget(m)->IsSelected());
    }
    // The selection becomes the new frame, of group kind, and each member is marked selected.
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::Group);
    EXPECT_EQ(app.GetSelection().GetWidget(), frame);
}

TEST_F(WidgetClipboard, SeveralObjectsArePastedWithTheirGroupsInTheirOrder) {
    // Stop is a group member, so selecting it brings its whole group along.
    SelectSeveral(*s.main, {s.play, s.stop, s.banner});
    ASSERT_TRUE(commands.CanCopy());
    commands.Copy();
    EXPECT_EQ(clipboard.GetClipboardType(), CClipboard::Several);
    SelectPage(*s.extra);
    ASSERT_TRUE(commands.Paste(*s.extra));

    // Play, the whole Stop and Logo group, Banner: in the order of their page.
    const char* expected[] = {"Play", "Stop", "Logo", "Banner"};
    // The three selected objects give four widgets, because Logo comes with Stop's group; only
    // indices 1 and 2 are GroupMember.
    ASSERT_EQ(s.extra->GetNrOfWidgets(), 4);
    for (int w = 0; w < 4; ++w) {
        CWidget* widget = s.extra->GetWidget(w);
        const auto* button = dynamic_cast<CWidgetButton*>(widget);
        const auto* panel = dynamic_cast<CWidgetPanel*>(widget);
        // The pasted widgets are either buttons or panels, so the label is read through whichever
        // cast succeeds.
        EXPECT_EQ(button ? button->GetLabel() : panel->GetLabel(), expected[w]);
        EXPECT_TRUE(widget->IsSelected());
        EXPECT_EQ(widget->IsGrouped(),
                  w == 1 || w == 2 ? CWidget::GroupMember : CWidget::GroupSingle);
    }
    ASSERT_EQ(s.extra->GetNrOfWidgetFrames(), 1);
    EXPECT_EQ(s.extra->GetWidgetFrame(0)->GetWidget(0), s.extra->GetWidget(1));
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::Several);
    // Play's jump stays within the document.
    EXPECT_EQ(AliasesOf(*dynamic_cast<CWidgetButton*>(s.extra->GetWidget(0))), 1);
}

TEST_F(WidgetClipboard, PastesNeedRoomForEveryObject) {
    // Fill Empty up to 253 widgets: a button and a group of two still fit, not a third.
    CWidgetInserter inserter(doc);
    SelectPage(*s.empty);
    // The 253 panels plus the group's two members make 255, the page limit that the limit message
    // states.
    for (int i = 0; i < 253; ++i)
        inserter.InsertPanel(*s.empty);
    SelectGroup(*s.main, s.group);
    commands.Copy();
    SelectPage(*s.empty);
    ASSERT_TRUE(commands.Paste(*s.empty));
    EXPECT_EQ(s.empty->GetNrOfWidgets(), 255);
    EXPECT_TRUE(prompt.GetShown().empty());

    // From here the page is full: each clipboard below must be refused whole, with one limit
    // message and no change to the model or the undo history.
    const std::string full = CModelDump::Of(doc);
    const int undos = UndoCount(doc);
    // The clipboards hold one, one, two and two objects, so even a single widget no longer fits.
    const std::vector<std::function<void()>> copies{
        [&] {
            Select(*s.main, s.play);
            commands.Copy();
        },
        [&] {
            Select(*s.main, s.banner);
            commands.Copy();
        },
        [&] {
            SelectGroup(*s.main, s.group);
            commands.Copy();
        },
        [&] {
            SelectSeveral(*s.main, {s.play, s.menu});
            commands.Copy();
        },
    };
    for (const auto& copy : copies) {
        copy();
        SelectPage(*s.empty);
        // Cleared on each round, so every case is checked for exactly one message of its own.
        prompt.Clear();
        EXPECT_FALSE(commands.Paste(*s.empty));
        ASSERT_EQ(prompt.GetShown().size(), 1u);
        EXPECT_EQ(prompt.LastText(), CPageRules::LimitMessage);
        EXPECT_EQ(CModelDump::Of(doc), full);
        EXPECT_EQ(UndoCount(doc), undos);
    }
}

TEST_F(WidgetClipboard, OverviewPagesTakeWidgetsWithoutLabelsAndNoGroups) {
    Select(*s.main, s.play);
    commands.Copy();
    SelectPage(*s.deviceOverview);
    ASSERT_TRUE(commands.Paste(*s.deviceOverview));
    // A copy pasted onto a device overview page loses its label.
    EXPECT_EQ(dynamic_cast<CWidgetButton*>(Last(*s.deviceOverview))->GetLabel(), "");

    SelectSeveral(*s.main, {s.play, s.menu});
    commands.Copy();
    SelectPage(*s.pageOverview);
    ASSERT_TRUE(commands.Paste(*s.pageOverview));
    EXPECT_EQ(dynamic_cast<CWidgetButton*>(Last(*s.pageOverview))->GetLabel(), "");

    // A group can reach the clipboard as a group, or with a member inside a several selection; the
    // overview page refuses both while Extra still accepts them.
    for (auto selectGroup :
         {std::function<void()>([&] { SelectGroup(*s.main, s.group); }), std::function<void()>([&] {
              SelectSeveral(*s.main, {s.play, s.stop});
          })}) {
        selectGroup();
        commands.Copy();
        SelectPage(*s.pageOverview);
        const std::string before = CModelDump::Of(doc);
        // CanPaste and Paste agree on the refusal, and the refused paste leaves the dump
        // unchanged.
        EXPECT_FALSE(commands.CanPaste(s.pageOverview));
        EXPECT_FALSE(commands.Paste(*s.pageOverview));
        EXPECT_EQ(CModelDump::Of(doc), before);
        EXPECT_TRUE(commands.CanPaste(s.extra));
    }
}

TEST_F(WidgetClipboard, CommandsFollowTheSelection) {
    struct Case {
        const char* name;
        std::function<void()> select;
        bool copy;
        bool remove;
    };
    // Copy and cut are allowed for the same selections. A lone status field can be deleted but not
    // copied, and page or empty selections allow neither.
    const std::vector<Case> cases{
        {"button", [&] { Select(*s.main, s.play); }, true, true},
        {"panel", [&] { Select(*s.main, s.banner); }, true, true},
        {"status field", [&] { Select(*s.main, s.clock); }, false, true},
        {"group", [&] { SelectGroup(*s.main, s.group); }, true, true},
        {"several",
         [&] {
             // A status field mixed with a button still allows copy, unlike a status field
             // selected alone.
             SelectSeveral(*s.main, {s.clock, s.menu});
         },
         true, true},
        {"page", [&] { SelectPage(*s.main); }, false, false},
        {"nothing", [&] { app.GetSelection().Clear(); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        EXPECT_EQ(commands.CanCopy(), c.copy);
        EXPECT_EQ(commands.CanCut(), c.copy);
        EXPECT_EQ(commands.CanDelete(), c.remove);
    }

    // Paste wants a widget-kind clipboard and a page of this document.
    SelectPage(*s.main);
    // No widget copy has been made yet, so paste is refused.
    EXPECT_FALSE(commands.CanPaste(s.main));
    // A status field placed on the clipboard directly is not pastable either.
    clipboard.SetWidgetStatusField(s.clock);
    clipboard.SetClipboardType(CClipboard::StatusField);
    EXPECT_FALSE(commands.CanPaste(s.main));
    Select(*s.main, s.play);
    commands.Copy();
    EXPECT_TRUE(commands.CanPaste(s.main));
    // A null page, a page of another document, and a selection of the raw kind 8 on this
    // document's own page all refuse the paste.
    EXPECT_FALSE(commands.CanPaste(nullptr));
    CDocVorn other(app);
    CPageEditScene foreign(other);
    EXPECT_FALSE(commands.CanPaste(foreign.main));
    app.GetSelection().Set(8, &doc, s.main);
    EXPECT_FALSE(commands.CanPaste(s.main));
}

// ---- Delete and cut ----

TEST_F(WidgetClipboard, DeclingTheLinkQuestionLeavesDocumentAndHistoryAsTheyWere) {
    Select(*s.main, s.menu);
    // The dump uses Marks::With here, so the later comparison also covers whatever the marks add.
    const std::string before = CModelDump::Of(doc, Marks::With);
    const int undos = UndoCount(doc);
    // The answer is queued before Delete, which asks because another button links to Menu.
    prompt.Reply(CPrompt::Answer::No);
    EXPECT_FALSE(commands.Delete());
    ASSERT_EQ(prompt.GetShown().size(), 1u);
    EXPECT_EQ(prompt.LastText(), LinkQuestion);
    EXPECT_EQ(prompt.GetShown()[0].buttons, CPrompt::Buttons::YesNo);
    EXPECT_EQ(CModelDump::Of(doc, Marks::With), before);
    EXPECT_EQ(UndoCount(doc), undos);
    // Declining keeps Menu selected.
    EXPECT_EQ(app.GetSelection().GetWidget(), s.menu);
}

TEST_F(WidgetClipboard, AgreeingRemovesTheLinksAndTheirCounts) {
    Select(*s.main, s.menu);
    const int tvLinks = s.tv->IsLinked();
    const int mainLinks = s.main->IsLinked();
    prompt.Reply(CPrompt::Answer::Yes);
    ASSERT_TRUE(commands.Delete());
    // GetWidget with a widget returns its index, or -1 once it is gone from the page.
    EXPECT_EQ(s.main->GetWidget(s.menu), -1);
    // The link button's only action aimed at Menu and is removed with it, and the counts on tv and
    // main each fall by one.
    EXPECT_EQ(s.link->GetNrOfActions(), 0);
    EXPECT_EQ(s.tv->IsLinked(), tvLinks - 1);
    EXPECT_EQ(s.main->IsLinked(), mainLinks - 1);
    // With the widget gone, the selection falls back to its page.
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::Page);
    EXPECT_EQ(app.GetSelection().GetPage(), s.main);
    EXPECT_EQ(app.GetSelection().GetWidget(), nullptr);

    // Undo brings the button back with the links to it; redoing removes them again, replaying
    // the answer given.
    const std::string afterDelete = CModelDump::Of(doc);
    doc.OnEditUndo();
    // Undo restores Menu at index 1, the link to it, its count of 1 and both counts it had
    // lowered.
    EXPECT_EQ(s.main->GetWidget(s.menu), 1);
    EXPECT_EQ(s.menu->IsLinked(), 1);
    EXPECT_EQ(s.link->GetNrOfActions(), 1);
    EXPECT_EQ(s.tv->IsLinked(), tvLinks);
    EXPECT_EQ(s.main->IsLinked(), mainLinks);
    doc.OnEditRedo();
    // Redo replays the recorded answer instead of asking again, so only the first prompt is ever
    // shown.
    EXPECT_EQ(prompt.GetShown().size(), 1u);
    EXPECT_EQ(CModelDump::Of(doc), afterDelete);
}

TEST_F(WidgetClipboard, ADeletedButtonStopsCountingOnWhatItJumpsTo) {
    // Nothing links to Play, so it is deleted without a prompt, and the count on the page its own
    // jump targets drops until undo.
    Select(*s.main, s.play);
    const int extraLinks = s.extra->IsLinked();
    ASSERT_TRUE(commands.Delete());
    EXPECT_TRUE(prompt.GetShown().empty());
    EXPECT_EQ(s.extra->IsLinked(), extraLinks - 1);
    doc.OnEditUndo();
    EXPECT_EQ(s.extra->IsLinked(), extraLinks);
}

TEST_F(WidgetClipboard, TheSystemPagesItemsAreDeletedAsOnAnyPage) {
    s.main->SetFolderType(CFolder::TypeSystemPage);
    Select(*s.main, s.clock);
    ASSERT_TRUE(commands.Delete());
    EXPECT_EQ(s.main->GetWidget(s.clock), -1);
    // On a system page the selection falls back to the system-page kind rather than the plain page
    // kind.
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::SystemPage);
}

TEST_F(WidgetClipboard, CutCopiesThenDeletes) {
    SelectGroup(*s.main, s.group);
    // Cut fills the clipboard with the group before removing both members and the frame, so the
    // following paste can rebuild it.
    ASSERT_TRUE(commands.Cut());
    EXPECT_EQ(clipboard.GetClipboardType(), CClipboard::Group);
    EXPECT_EQ(s.main->GetWidget(s.stop), -1);
    EXPECT_EQ(s.main->GetNrOfWidgetFrames(), 0);
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::Page);
    ASSERT_TRUE(commands.Paste(*s.main));
    EXPECT_EQ(s.main->GetNrOfWidgetFrames(), 1);
    EXPECT_EQ(s.main->GetNrOfWidgets(), 6);
}

// ---- Undo and redo of every command ----

TEST_F(WidgetClipboard, EveryCommandIsUndoneAndRedoneExactly) {
    struct Case {
        const char* name;
        int undoType;
        // Each case runs one command on a fresh scene and reports success; undoType is the type
        // the newest undo entry must carry.
        std::function<bool(CPageEditScene&, CWidgetClipboardCommands&, CWidgetInserter&)> run;
    };
    using Commands = CWidgetClipboardCommands;
    using Inserter = CWidgetInserter;
    // The two insert cases share the same checks as the clipboard commands.
    const std::vector<Case> cases{
        {"insert button", 101,
         [&](CPageEditScene& t, Commands&, Inserter& insert) {
             SelectPage(*t.main);
             return insert.InsertButton(*t.main) != nullptr;
         }},
        {"insert panel", 151,
         [&](CPageEditScene& t, Commands&, Inserter& insert) {
             SelectPage(*t.main);
             return insert.InsertPanel(*t.main) != nullptr;
         }},
        {"paste button", 101,
         [&](CPageEditScene& t, Commands& c, Inserter&) {
             Select(*t.main, t.play);
             c.Copy();
             return c.Paste(*t.tuner);
         }},
        {"paste panel", 151,
         [&](CPageEditScene& t, Commands& c, Inserter&) {
             Select(*t.main, t.banner);
             c.Copy();
             return c.Paste(*t.main);
         }},
        {"paste group", 403,
         [&](CPageEditScene& t, Commands& c, Inserter&) {
             SelectGroup(*t.main, t.group);
             c.Copy();
             return c.Paste(*t.main);
         }},
        {"paste several", 406,
         [&](CPageEditScene& t, Commands& c, Inserter&) {
             SelectSeveral(*t.main, {t.play, t.logo, t.clock});
             c.Copy();
             return c.Paste(*t.extra);
         }},
        {"delete button", 103,
         [&](CPageEditScene& t, Commands& c, Inserter&) {
             Select(*t.main, t.play);
             return c.Delete();
         }},
        {"delete panel", 152,
         [&](CPageEditScene& t, Commands& c, Inserter&) {
             Select(*t.main, t.banner);
             return c.Delete();
         }},
        {"delete status field", 104,
         [&](CPageEditScene& t, Commands& c, Inserter&) {
             Select(*t.main, t.clock);
             return c.Delete();
         }},
        {"delete group", 404,
         [&](CPageEditScene& t, Commands& c, Inserter&) {
             SelectGroup(*t.main, t.group);
             return c.Delete();
         }},
        {"delete several", 408,
         [&](CPageEditScene& t, Commands& c, Inserter&) {
             SelectSeveral(*t.main, {t.play, t.logo, t.banner});
             return c.Delete();
         }},
        {"cut several", 408,
         [&](CPageEditScene& t, Commands& c, Inserter&) {
             SelectSeveral(*t.main, {t.clock, t.banner});
             return c.Cut();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document per case keeps undo counts starting at zero and stops cases from
        // affecting one another.
        CDocVorn document(app);
        CPageEditScene scene(document);
        CWidgetClipboardCommands commandsOf(document);
        CWidgetInserter inserter(document);
        const std::string before = CModelDump::Of(document);
        ASSERT_TRUE(c.run(scene, commandsOf, inserter));
        // One undo entry per command, even when it adds or removes several objects.
        EXPECT_EQ(UndoCount(document), 1);
        EXPECT_EQ(NewestUndoType(document), c.undoType);
        const std::string after = CModelDump::Of(document);
        EXPECT_NE(after, before);
        // Two rounds show that undo and redo repeat cleanly, each restoring the exact dump.
        for (int round = 0; round < 2; ++round) {
            document.OnEditUndo();
            EXPECT_EQ(CModelDump::Of(document), before);
            document.OnEditRedo();
            EXPECT_EQ(CModelDump::Of(document), after);
        }
        // No case touches Menu, the linked button, so no command here prompts.
        EXPECT_TRUE(prompt.GetShown().empty());
        // The selection lives in the shared app and would still point into this document, so it is
        // cleared before the next case.
        app.GetSelection().Clear();
    }
}

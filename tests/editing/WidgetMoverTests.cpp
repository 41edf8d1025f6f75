/*
 * Checks CWidgetMover on a page of buttons, panels, one group and a status field: moves by an
 * offset, moves to a point, resizes from a handle and drops onto the same page, another page or a
 * page of another document. Each test selects widgets through a CWidgetSelector on the fixture's
 * document, calls the mover, then checks positions, group frame rects, the selection record, undo
 * steps and a model dump taken beforehand. A refused operation must leave the dump and the undo
 * count as they were. An accepted one must undo and redo between the same two dumps. Link and
 * system-object tests also queue prompt replies before the drop and check the text the prompt
 * showed.
 */
#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ArrangeFixture.h"
#include "CeBitmap.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "LinkAudit.h"
#include "ModelBuilder.h"
#include "ModelDump.h"
#include "PageLimits.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetMover.h"
#include "WidgetPanel.h"
#include "WidgetSelector.h"
#include "WidgetStatusField.h"

#include <QImage>
#include <functional>

namespace {

using Extend = CWidgetSelector::Extend;

// The first page holds, back to front: buttons A and B, the group of button C and panel D,
// panel P and a time field.
class WidgetMover : public CArrangeFixture {
protected:
    // The order of the adds is the page order back to front, A B C D P and the field; later Order
    // checks rely on it. The group is built from C and D only after both are on the page.
    WidgetMover() {
        a = AddButton(pages.first, "A", 10, 10);
        b = AddButton(pages.first, "B", 50, 10);
        c = AddButton(pages.first, "C", 10, 50);
        d = AddPanel(pages.first, "D", 50, 60);
        group = AddGroup(pages.first, {c, d});
        p = AddPanel(pages.first, "P", 10, 100);
        field = AddField(pages.first, 10, 300);
    }

    // The first click replaces any earlier selection and later clicks add to it, so each loop case
    // starts afresh. An empty list clicks nothing and leaves the previous selection in place.
    void Select(const std::vector<CWidget*>& widgets) {
        for (std::size_t i = 0; i < widgets.size(); ++i)
            selector.Click(*pages.first, widgets[i], i == 0 ? Extend::None : Extend::Add);
    }

    // Fills the page with buttons up to the limit.
    void Fill(CFolderPage* page) {
        // Adds 4 by 4 buttons at (0, 200) until the count reaches the limit; a page already at the
        // limit gets none.
        while (page->GetNrOfWidgets() < CPageLimits::MaxWidgetsPerPage)
            AddButton(page, "x", 0, 200, 4, 4);
    }

    // Widgets that are neither a button nor a panel show as "?", and labels are joined by single
    // spaces, so {A, field} gives "A ?".
    std::string Labels(const std::vector<CWidget*>& widgets) const {
        std::string labels;
        for (const CWidget* widget : widgets) {
            std::string label = "?";
            if (auto* button = dynamic_cast<const CWidgetButton*>(widget))
                label = button->GetLabel();
            else if (auto* panel = dynamic_cast<const CWidgetPanel*>(widget))
                label = panel->GetLabel();
            labels += (labels.empty() ? "" : " ") + label;
        }
        return labels;
    }

    CWidgetButton* a;
    CWidgetButton* b;
    CWidgetButton* c;
    CWidgetPanel* d;
    CWidgetFrame* group;
    CWidgetPanel* p;
    CWidgetStatusField* field;
    // Both are built on the fixture's document, which the base class has set up before these
    // members are initialized.
    CWidgetSelector selector{*doc};
    CWidgetMover mover{*doc};
};

// ---- Within the page ----

TEST_F(WidgetMover, MovingBySeveralPixelsIsOneStepForAnySelection) {
    struct Case {
        const char* name;
        std::vector<CWidget*> selected;
        int type;
        int kind;
    };
    // type is the expected newest undo type and kind the expected selection kind. Selecting C also
    // selects D through their group, and A, P and C together give a selection of several.
    const std::vector<Case> cases = {
        {"button", {a}, 107, 2}, {"panel", {p}, 155, 3},          {"status field", {field}, 108, 4},
        {"group", {c}, 405, 10}, {"several", {a, p, c}, 407, 11},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        Select(cs.selected);
        // The expectations are taken from what the selector reports rather than from cs.selected,
        // because a click on C also moves D.
        const std::vector<CWidget*> moved = selector.SelectedWidgets(*pages.first);
        std::vector<CPoint> expected;
        for (const CWidget* widget : moved)
            expected.push_back({widget->GetPosition().x + 3, widget->GetPosition().y - 2});
        const std::string before = CModelDump::Of(*doc);
        ASSERT_TRUE(mover.MoveBy(3, -2));
        for (std::size_t w = 0; w < moved.size(); ++w)
            EXPECT_EQ(moved[w]->GetPosition(), expected[w]);
        EXPECT_EQ(NewestUndoType(*doc), cs.type);
        EXPECT_EQ(app.GetSelection().GetKind(), cs.kind);
        // After any move the group's frame must again equal the union of its members' display
        // rects.
        EXPECT_EQ(group->GetFrameRect(), c->GetDisplayRect().United(d->GetDisplayRect()));
        ExpectUndoRedo(*doc, 1, before, CModelDump::Of(*doc));
        // Undoes the move so the next case starts from the original layout.
        UndoAndForget(*doc);
    }
}

TEST_F(WidgetMover, MovingNowhereOrOffThePageChangesNothing) {
    Select({a, b});
    const std::string before = CModelDump::Of(*doc);
    // A zero offset, and a MoveTo the current top-left of A and B at (10, 10), are both refused.
    EXPECT_FALSE(mover.MoveBy(0, 0));
    EXPECT_FALSE(mover.MoveTo({10, 10}));
    // Wholly outside, for all or for one of them (A, 30 wide at x 10): refused; sticking
    // out: allowed.
    EXPECT_FALSE(mover.MoveBy(-100, 0));
    EXPECT_FALSE(mover.MoveBy(0, 400));
    // A spans x 10 to 40, so -40 leaves its right edge at 0, wholly outside, while -39 keeps one
    // pixel on the page and moves A to x -29.
    EXPECT_FALSE(mover.MoveBy(-40, 0));
    EXPECT_EQ(CModelDump::Of(*doc), before);
    // Refused moves record no undo step.
    EXPECT_EQ(UndoCount(*doc), 0);
    EXPECT_TRUE(mover.MoveBy(-39, 0));
    EXPECT_EQ(a->GetPosition(), (CPoint{-29, 10}));

    // A click on the free area selects the page, which leaves no widgets to move.
    selector.Click(*pages.first, nullptr, Extend::None);
    EXPECT_FALSE(mover.MoveBy(1, 1));
}

TEST_F(WidgetMover, MovingToPutsTheBoundingBoxTopLeftThere) {
    // Selecting C also brings D, so the box covers P (10, 100), C (10, 50) and D (50, 60).
    Select({p, c});
    ASSERT_TRUE(mover.MoveTo({100, 120}));
    // Bounding box from (10, 50): C, D and P all move by (90, 70).
    EXPECT_EQ(c->GetPosition(), (CPoint{100, 120}));
    EXPECT_EQ(d->GetPosition(), (CPoint{140, 130}));
    EXPECT_EQ(p->GetPosition(), (CPoint{100, 170}));
    EXPECT_EQ(NewestUndoType(*doc), 407);
}

TEST_F(WidgetMover, ResizingFromAHandleIsOneStep) {
    // A picture gives its button or panel its size, as a file read back gives it.
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::gray);
    CCeBitmap picture;
    ASSERT_TRUE(picture.SetBitmap(image));
    const int index = doc->SetBitmap(&picture);
    b->SetBitmap(0, index, doc->GetBitmapDimension(index));
    d->SetBitmap(index, doc->GetBitmapDimension(index));
    // D's size changed through the picture, so the frame is recomputed to keep the union check
    // below true from the start.
    group->RecalculateFrameCoord();
    struct Case {
        const char* name;
        CWidget* widget;
        CRect rect;
        bool changes;
        int type;
    };
    // Rects are left, top, right, bottom. For example, {10, 10, 60, 45} puts A at (10, 10) with
    // height 35 and width 50. "unchanged" is A's current rect, 30 wide and 20 high. "empty" has
    // zero width.
    const std::vector<Case> cases = {
        {"button, bottom-right handle", a, {10, 10, 60, 45}, true, 109},
        {"button, top-left handle", a, {5, 2, 40, 30}, true, 109},
        {"panel, left handle", p, {0, 100, 50, 110}, true, 156},
        {"group member", c, {10, 40, 40, 70}, true, 109},
        {"unchanged", a, {10, 10, 40, 30}, false, 0},
        {"empty", a, {10, 10, 10, 30}, false, 0},
        {"status field", field, {10, 300, 80, 320}, false, 0},
        {"button with a picture", b, {50, 10, 90, 50}, false, 0},
        {"panel with a picture", d, {50, 60, 100, 100}, false, 0},
        {"no widget", nullptr, {0, 0, 5, 5}, false, 0},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        const std::string before = CModelDump::Of(*doc);
        const int count = UndoCount(*doc);
        ASSERT_EQ(mover.Resize(cs.widget, cs.rect), cs.changes);
        if (!cs.changes) {
            EXPECT_EQ(CModelDump::Of(*doc), before);
            EXPECT_EQ(UndoCount(*doc), count);
            continue;
        }
        EXPECT_EQ(cs.widget->GetPosition(), (CPoint{cs.rect.left, cs.rect.top}));
        // CDimension is given the height first, then the width.
        EXPECT_EQ(cs.widget->GetDimension(), CDimension(cs.rect.Height(), cs.rect.Width()));
        EXPECT_EQ(NewestUndoType(*doc), cs.type);
        EXPECT_EQ(group->GetFrameRect(), c->GetDisplayRect().United(d->GetDisplayRect()));
        ExpectUndoRedo(*doc, 1, before, CModelDump::Of(*doc));
        UndoAndForget(*doc);
        // After each case the undo list must be empty again, so the cases stay independent.
        EXPECT_FALSE(doc->CanUndo());
    }
}

TEST_F(WidgetMover, ResizingAtZoomTwoKeepsModelAndDisplayInStep) {
    Zoom(*doc, 2.0f);
    const std::string before = CModelDump::Of(*doc);
    // The rect is 40 wide and 30 high at (4, 6). Read with true at zoom 2, the position and size
    // come out doubled: (8, 12) and CDimension(60, 80).
    ASSERT_TRUE(mover.Resize(a, {4, 6, 44, 36}));
    EXPECT_EQ(a->GetPosition(true), (CPoint{8, 12}));
    EXPECT_EQ(a->GetDimension(true), CDimension(60, 80));
    ExpectUndoRedo(*doc, 1, before, CModelDump::Of(*doc));
}

// ---- Drops ----

TEST_F(WidgetMover, ADropWithinThePageMovesOnly) {
    Select({a});
    const std::string before = CModelDump::Of(*doc);
    // A non-copy drop on A's own page is a plain move: one undo step of the same type as moving a
    // button by an offset, and A stays selected.
    ASSERT_TRUE(mover.DropOnPage(*doc, *pages.first, {120, 150}, false, false));
    EXPECT_EQ(a->GetPosition(), (CPoint{120, 150}));
    EXPECT_EQ(UndoCount(*doc), 1);
    EXPECT_EQ(NewestUndoType(*doc), 107);
    EXPECT_EQ(app.GetSelection().GetWidget(), a);
    ExpectUndoRedo(*doc, 1, before, CModelDump::Of(*doc));
}

struct DropCase {
    const char* name;
    std::vector<CWidget*> selected;
    bool copy;
    // A move gives two steps, the target's and then the source's; a copy gives only the target's.
    std::vector<int> types; // the target's elements, then the source's (move)
    int kind;
    std::string arrived; // labels of the new widgets on the target, back to front
    int frames;          // groups on the target afterwards
};

TEST_F(WidgetMover, ADropOnAnotherPageMovesOrCopies) {
    // An existing widget at the back of the target shows that the arrivals are placed in front of
    // what was already there.
    const CWidget* existing = AddButton(pages.second, "Old", 0, 0);
    // Selecting D brings its whole group, so "C D" arrive with one frame; B with C brings "B C D".
    const std::vector<DropCase> cases = {
        {"button moved", {a}, false, {101, 103}, 2, "A", 0},
        {"panel moved", {p}, false, {151, 152}, 3, "P", 0},
        {"group moved", {d}, false, {403, 404}, 10, "C D", 1},
        {"several with a group moved", {b, c}, false, {406, 408}, 11, "B C D", 1},
        {"button copied", {a}, true, {101}, 2, "A", 0},
        {"several copied", {a, p}, true, {406}, 11, "A P", 0},
    };
    for (const DropCase& cs : cases) {
        SCOPED_TRACE(cs.name);
        Select(cs.selected);
        const std::vector<CWidget*> originals = selector.SelectedWidgets(*pages.first);
        const std::string before = CModelDump::Of(*doc);
        const std::string sourceOrder = Order(*pages.first);
        ASSERT_TRUE(mover.DropOnPage(*doc, *pages.second, {100, 200}, cs.copy, false));

        // The arrivals stand at the front of the target, their box's top-left at the drop.
        ASSERT_EQ(pages.second->GetWidget(0), existing);
        std::vector<CWidget*> arrived;
        for (int w = 1; w < pages.second->GetNrOfWidgets(); ++w)
            arrived.push_back(pages.second->GetWidget(w));
        EXPECT_EQ(Labels(arrived), cs.arrived);
        EXPECT_EQ(pages.second->GetNrOfWidgetFrames(), cs.frames);
        // The start lies beyond every arrival's coordinates, so the minimums give the top-left of
        // the arrivals' box.
        CPoint topLeft{1000, 1000};
        for (const CWidget* widget : arrived) {
            topLeft.x = std::min(topLeft.x, widget->GetPosition().x);
            topLeft.y = std::min(topLeft.y, widget->GetPosition().y);
            EXPECT_EQ(widget->GetParentFolder(), pages.second);
            EXPECT_TRUE(widget->IsSelected());
        }
        EXPECT_EQ(topLeft, (CPoint{100, 200}));
        for (int f = 0; f < pages.second->GetNrOfWidgetFrames(); ++f) {
            const CWidgetFrame* frame = pages.second->GetWidgetFrame(f);
            EXPECT_FALSE(frame->GetFrameRect().IsEmpty());
            for (int m = 0; m < frame->GetNrOfWidgets(); ++m)
                EXPECT_EQ(frame->GetWidget(m)->IsGrouped(), CWidget::GroupMember);
        }
        // The originals left their page, or stayed for a copy.
        for (const CWidget* original : originals)
            EXPECT_EQ(pages.first->GetWidget(original) >= 0, cs.copy);
        if (cs.copy) {
            EXPECT_EQ(Order(*pages.first), sourceOrder);
        }
        EXPECT_EQ(app.GetSelection().GetPage(), pages.second);
        EXPECT_EQ(app.GetSelection().GetKind(), cs.kind);
        // A drop leaves the clipboard empty.
        EXPECT_EQ(clipboard.GetClipboardType(), CClipboard::Empty);

        ASSERT_EQ(UndoCount(*doc), static_cast<int>(cs.types.size()));
        EXPECT_EQ(NewestUndoType(*doc), cs.types.back());
        ExpectUndoRedo(*doc, static_cast<int>(cs.types.size()), before, CModelDump::Of(*doc));
        // Undoes every step but the last, then the last one, which must restore the dump taken
        // before the drop.
        for (std::size_t e = 1; e < cs.types.size(); ++e)
            doc->OnEditUndo();
        UndoAndForget(*doc);
        EXPECT_EQ(CModelDump::Of(*doc), before);
    }
}

// A and B move together to the other page, A linking to B: A's copy would point at the B
// that leaves, so its link goes with B, after the question, as every link to B does. Undo
// gives both pages back as they were.
TEST_F(WidgetMover, ALinkBetweenMovedButtonsGoesWithTheOriginal) {
    a->AddAction(CModelBuilder::ButtonLink(pages.device, pages.first, b));
    Select({a, b});
    const std::string before = CModelDump::Of(*doc);
    // The reply is queued before the drop because the drop asks its question during the call.
    prompt.Reply(CPrompt::Answer::Yes);
    ASSERT_TRUE(mover.DropOnPage(*doc, *pages.second, {100, 200}, false, false));
    ASSERT_EQ(pages.second->GetNrOfWidgets(), 2);
    for (int w = 0; w < 2; ++w) {
        auto* copy = static_cast<CWidgetButton*>(pages.second->GetWidget(w));
        EXPECT_EQ(copy->GetNrOfActions(), 0) << copy->GetLabel();
        EXPECT_EQ(copy->IsLinked(), 0) << copy->GetLabel();
    }
    EXPECT_EQ(b->IsLinked(), 0);
    // The link audit must report no mismatch, both after the move and after the undos.
    EXPECT_EQ(CLinkAudit::Mismatches(*doc), std::vector<std::string>{});
    // Two undos, one for each of the move's two steps.
    doc->OnEditUndo();
    doc->OnEditUndo();
    EXPECT_EQ(CModelDump::Of(*doc), before);
    EXPECT_EQ(CLinkAudit::Mismatches(*doc), std::vector<std::string>{});
}

TEST_F(WidgetMover, ACopyWithinThePageAddsAtTheFront) {
    Select({c});
    ASSERT_TRUE(mover.DropOnPage(*doc, *pages.first, {150, 150}, true, false));
    // The copies of C and D follow the field at the front, and the copy brings its own second
    // frame.
    EXPECT_EQ(Order(*pages.first), "A B C D P 12:00pm C D");
    EXPECT_EQ(pages.first->GetNrOfWidgetFrames(), 2);
    EXPECT_EQ(app.GetSelection().GetKind(), 10);
    // The record names the frame that holds the copy of C at index 6, not the original group.
    EXPECT_EQ(app.GetSelection().GetWidget(), pages.first->FindIndex(pages.first->GetWidget(6)));
    EXPECT_FALSE(c->IsSelected());
}

// ---- Into another configuration ----

class WidgetMoverLinks : public WidgetMover {
protected:
    // Button A jumps to the second page and beeps.
    WidgetMoverLinks() {
        // The jump goes to the second page, so that page counts one link until the jump is
        // removed.
        a->AddAction(CModelBuilder::Jump(pages.device, pages.second));
        auto* beep = new CActionBeep;
        beep->SetActionType(CAction::TypeBeep);
        a->AddAction(beep);
    }

    // A drop into the other document changes both models, so both dumps are compared.
    std::vector<std::string> Dumps() const {
        return {CModelDump::Of(*doc), CModelDump::Of(*other)};
    }
};

TEST_F(WidgetMoverLinks, AnotherConfigurationAsksBeforeLosingLinksAndJumps) {
    struct Case {
        const char* name;
        bool altHeld;
        CPrompt::Answer answer;
        bool asked;
        bool dropped;
    };
    // With Alt held the question is skipped and the drop goes ahead, even though the queued reply
    // is No.
    const std::vector<Case> cases = {
        {"agreed", false, CPrompt::Answer::Yes, true, true},
        {"declined", false, CPrompt::Answer::No, true, false},
        {"alt held", true, CPrompt::Answer::No, false, true},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        // Forgets what earlier cases were shown, so the count check below covers this case alone.
        prompt.Clear();
        prompt.Reply(cs.answer);
        Select({a});
        const std::vector<std::string> before = Dumps();
        ASSERT_EQ(mover.DropOnPage(*other, *otherPages.first, {20, 30}, false, cs.altHeld),
                  cs.dropped);
        ASSERT_EQ(prompt.GetShown().size(), cs.asked ? 1u : 0u);
        if (cs.asked) {
            EXPECT_EQ(prompt.GetShown()[0].caption, "Moving and Copying an Object");
            EXPECT_EQ(prompt.GetShown()[0].text,
                      "The object you want to move or copy contains one or more   \nlinks and "
                      "jumps.  The links and jumps will be removed when you   \nmove or copy "
                      "the selected object to another configuration file. \n\nDo you want to "
                      "continue?");
            EXPECT_EQ(prompt.GetShown()[0].buttons, CPrompt::Buttons::YesNo);
        }
        EXPECT_EQ(clipboard.GetClipboardType(), CClipboard::Empty);
        // A declined drop leaves both documents, both undo lists and the selection's page
        // untouched.
        if (!cs.dropped) {
            EXPECT_EQ(Dumps(), before);
            EXPECT_EQ(UndoCount(*doc) + UndoCount(*other), 0);
            EXPECT_EQ(app.GetSelection().GetPage(), pages.first);
            continue;
        }
        // The copy in the other configuration beeps but jumps nowhere; the jump's page no
        // longer counts the link.
        ASSERT_EQ(otherPages.first->GetNrOfWidgets(), 1);
        auto* arrived = dynamic_cast<CWidgetButton*>(otherPages.first->GetWidget(0));
        ASSERT_NE(arrived, nullptr);
        EXPECT_EQ(arrived->GetNrOfActions(), 1);
        EXPECT_EQ(arrived->GetAction(0)->GetActionType(), CAction::TypeBeep);
        EXPECT_EQ(arrived->GetPosition(), (CPoint{20, 30}));
        // The jump did not survive, so the second page no longer counts the link.
        EXPECT_EQ(pages.second->IsLinked(), 0);
        EXPECT_EQ(pages.first->GetWidget(a), -1);
        EXPECT_EQ(app.GetSelection().GetDocument(), other.get());
        EXPECT_EQ(app.GetSelection().GetWidget(), arrived);
        // The source records the same step type as the source side of a move between pages, and
        // the target the same type as the target side.
        EXPECT_EQ(NewestUndoType(*doc), 103);
        EXPECT_EQ(NewestUndoType(*other), 101);
        EXPECT_TRUE(other->GetModified());
        // One step in each document must undo and redo between the two pairs of dumps.
        ExpectUndoRedo({{doc.get(), 1}, {other.get(), 1}}, before, Dumps());
        UndoAndForget(*other);
        UndoAndForget(*doc);
        // Undoing in both documents gives the second page its link count back.
        EXPECT_EQ(pages.second->IsLinked(), 1);
    }
}

TEST_F(WidgetMoverLinks, NoQuestionWithinTheConfigurationOrWithoutLinks) {
    // Within the configuration the copy keeps its jump, which still counts once.
    Select({a});
    // Within the same document a move shows no question and the arrived button keeps both actions.
    ASSERT_TRUE(mover.DropOnPage(*doc, *pages.second, {0, 0}, false, false));
    EXPECT_TRUE(prompt.GetShown().empty());
    auto* arrived = dynamic_cast<CWidgetButton*>(pages.second->GetWidget(0));
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(arrived->GetNrOfActions(), 2);
    EXPECT_EQ(pages.second->IsLinked(), 1);

    // Nothing linked: no question into another configuration.
    Select({b});
    ASSERT_TRUE(mover.DropOnPage(*other, *otherPages.first, {0, 0}, true, false));
    EXPECT_TRUE(prompt.GetShown().empty());
    EXPECT_EQ(otherPages.first->GetNrOfWidgets(), 1);
}

TEST_F(WidgetMover, MovingAButtonOthersLinkToAsksFirst) {
    CWidgetButton* linking = AddButton(pages.second, "Link", 0, 0);
    linking->AddAction(CModelBuilder::ButtonLink(pages.device, pages.first, a));
    Select({a});
    const std::string before = CModelDump::Of(*doc);
    // A button on the second page links to A, so moving A asks first, and No refuses the move
    // without any change.
    prompt.Reply(CPrompt::Answer::No);
    EXPECT_FALSE(mover.DropOnPage(*doc, *pages.second, {50, 50}, false, false));
    ASSERT_EQ(prompt.GetShown().size(), 1u);
    EXPECT_EQ(prompt.GetShown()[0].text,
              "There are one or more buttons linked to this button!\nThese links will be removed "
              "if you remove this button!\nDo you want to continue?");
    EXPECT_EQ(CModelDump::Of(*doc), before);
    EXPECT_EQ(UndoCount(*doc), 0);

    // A copy takes nothing away and asks nothing.
    prompt.Clear();
    EXPECT_TRUE(mover.DropOnPage(*doc, *pages.second, {50, 50}, true, false));
    EXPECT_TRUE(prompt.GetShown().empty());
    // After the copy A is still linked once.
    EXPECT_EQ(a->IsLinked(), 1);
}

// ---- Refusals ----

TEST_F(WidgetMover, AFullPageTakesNoDropsButItsOwnWidgetsStillMove) {
    Fill(pages.second);
    Select({a});
    const std::vector<std::string> before = {CModelDump::Of(*doc)};
    // The full page refuses the drop with a message and records nothing.
    EXPECT_FALSE(mover.DropOnPage(*doc, *pages.second, {0, 0}, false, false));
    ASSERT_EQ(prompt.GetShown().size(), 1u);
    EXPECT_EQ(prompt.GetShown()[0].text, "Maximum Number of Widgets in a Page can only be 255");
    EXPECT_EQ(std::vector<std::string>{CModelDump::Of(*doc)}, before);
    EXPECT_EQ(UndoCount(*doc), 0);

    // Several objects need room for all of them.
    pages.second->RemoveWidget(0);
    Select({a, b});
    EXPECT_FALSE(mover.DropOnPage(*doc, *pages.second, {0, 0}, false, false));
    Select({a});
    EXPECT_TRUE(mover.DropOnPage(*doc, *pages.second, {0, 0}, true, false));
    EXPECT_EQ(pages.second->GetNrOfWidgets(), CPageLimits::MaxWidgetsPerPage);

    // On the full page: a move works, a copy does not.
    CWidget* own = pages.second->GetWidget(3);
    selector.Click(*pages.second, own, Extend::None);
    prompt.Clear();
    CWidgetMover onFull(*doc);
    EXPECT_TRUE(onFull.DropOnPage(*doc, *pages.second, {77, 88}, false, false));
    EXPECT_EQ(own->GetPosition(), (CPoint{77, 88}));
    EXPECT_FALSE(onFull.DropOnPage(*doc, *pages.second, {10, 10}, true, false));
    EXPECT_EQ(prompt.GetShown().size(), 1u);
    EXPECT_EQ(pages.second->GetNrOfWidgets(), CPageLimits::MaxWidgetsPerPage);
}

TEST_F(WidgetMover, DropsThatAreRefused) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::vector<CWidget*> selected;
        bool copy;
    };
    CWidgetButton* system = AddButton(pages.first, "Settings", 100, 100);
    system->SetButtonType(CWidgetButton::Settings);
    const std::vector<Case> cases = {
        {"status field to another page", [] {}, {field}, false},
        {"status field copied", [] {}, {field}, true},
        {"status field among several", [] {}, {a, field}, false},
        {"system button off the system page",
         [&] { pages.first->SetFolderType(CFolder::TypeSystemPage); },
         {system},
         false},
        {"group onto an overview page",
         [&] { pages.second->SetFolderType(CFolder::TypeSystemPage2); },
         {c},
         false},
        {"other zoom", [&] { Zoom(*doc, 2.0f); }, {a}, false},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        // Page types and zoom are reset before each prepare, so one case's setup never carries
        // into the next.
        pages.first->SetFolderType(CFolder::TypePage);
        pages.second->SetFolderType(CFolder::TypePage);
        Zoom(*doc, 1.0f);
        cs.prepare();
        Select(cs.selected);
        const std::string before = CModelDump::Of(*doc);
        // Only the zoom case drops into the other document, which this test never zooms; the
        // others drop on the second page.
        CDocVorn& target = std::string(cs.name) == "other zoom" ? *other : *doc;
        CFolderPage& page = &target == doc.get() ? *pages.second : *otherPages.first;
        EXPECT_FALSE(mover.DropOnPage(target, page, {0, 0}, cs.copy, false));
        EXPECT_EQ(CModelDump::Of(*doc), before);
        EXPECT_EQ(UndoCount(*doc), 0);
        // These refusals show no message, unlike a full page or a link question.
        EXPECT_TRUE(prompt.GetShown().empty());
    }
}

TEST_F(WidgetMover, SystemObjectsStayOnTheSystemPage) {
    CWidgetButton* user = AddButton(pages.first, "User", 0, 0);
    CWidgetButton* system = AddButton(pages.first, "Tools", 0, 0);
    system->SetButtonType(CWidgetButton::Tools);
    CWidgetPanel* navigation = AddPanel(pages.first, "Nav", 0, 0);
    navigation->SetPanelType(CWidgetPanel::Navigation);
    // Any one system object in the list is enough: the Tools button, the navigation panel or the
    // status field. The user button and P alone are not.
    EXPECT_FALSE(CWidgetMover::IsSystemObjectDragged({user, p}));
    EXPECT_TRUE(CWidgetMover::IsSystemObjectDragged({user, system}));
    EXPECT_TRUE(CWidgetMover::IsSystemObjectDragged({navigation}));
    EXPECT_TRUE(CWidgetMover::IsSystemObjectDragged({field}));

    pages.first->SetFolderType(CFolder::TypeSystemPage);
    otherPages.first->SetFolderType(CFolder::TypeSystemPage);
    // A system object may not leave a system page, even for a system page of the other document. A
    // user button may, and a system object coming from an ordinary page is not refused.
    EXPECT_TRUE(CWidgetMover::IsSystemObjectDropRefused(*pages.first, *pages.second, {system}));
    EXPECT_TRUE(CWidgetMover::IsSystemObjectDropRefused(*pages.first, *otherPages.first, {system}));
    EXPECT_FALSE(CWidgetMover::IsSystemObjectDropRefused(*pages.first, *pages.second, {user}));
    EXPECT_FALSE(CWidgetMover::IsSystemObjectDropRefused(*pages.second, *pages.first, {system}));

    // A user button leaves the system page like any other.
    Select({user});
    EXPECT_TRUE(mover.DropOnPage(*doc, *pages.second, {0, 0}, false, false));
}

} // namespace

namespace {

// A mark left on one member of a group (an undo brings widgets back with the marks they had)
// never takes the member away from its group: the whole group moves with the selection.
TEST_F(WidgetMover, AMarkedMemberBringsItsWholeGroup) {
    // A is selected normally while C only carries the mark, yet the drop takes A and the whole
    // group of C and D, and the first page keeps no frame.
    Select({a});
    c->SetSelection(true); // a stale mark on a member of the group of C and D
    const std::string before = CModelDump::Of(*doc);
    ASSERT_TRUE(mover.DropOnPage(*doc, *pages.second, {100, 100}, false, false));
    EXPECT_EQ(Order(*pages.first), "B P 12:00pm");
    EXPECT_EQ(Order(*pages.second), "A C D");
    ASSERT_EQ(pages.second->GetNrOfWidgetFrames(), 1);
    EXPECT_EQ(pages.second->GetWidgetFrame(0)->GetNrOfWidgets(), 2);
    EXPECT_EQ(pages.first->GetNrOfWidgetFrames(), 0);
    // Undoes every step the drop made until nothing is left to undo.
    while (doc->CanUndo())
        doc->OnEditUndo();
    EXPECT_EQ(CModelDump::Of(*doc), before);
}

} // namespace

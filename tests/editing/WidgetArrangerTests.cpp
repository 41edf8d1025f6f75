/*
 * Tests the widget arranging commands: centring, stacking order, grouping and ungrouping. Each
 * test selects through a CWidgetSelector, as a click on the canvas would, and then runs a
 * CWidgetArranger command on the fixture's document. The checks cover positions or page order, the
 * type of the newest undo element, the selection kind afterwards, and the undo and redo step
 * between the model dumps taken before and after. A command that would change nothing must return
 * false and leave no undo element. Looped cases that share a page end with UndoAndForget, so the
 * next case starts from the same page.
 */
#include "ArrangeFixture.h"
#include "FolderPage.h"
#include "ModelDump.h"
#include "WidgetArranger.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetSelector.h"
#include "WidgetStatusField.h"

#include <functional>

namespace {

using Extend = CWidgetSelector::Extend;

// The selector and the arranger are both bound to the fixture's document, and both act on the one
// selection the application holds.
class WidgetArranger : public CArrangeFixture {
protected:
    // Selects the widgets of the first page by their index, the last one clicked last.
    void Select(const std::vector<int>& indices) {
        // The first click replaces the selection and each later click adds to it, so the last
        // index becomes the newest click. The grouping cases treat that click as the anchor.
        for (std::size_t i = 0; i < indices.size(); ++i)
            selector.Click(*pages.first, pages.first->GetWidget(indices[i]),
                           i == 0 ? Extend::None : Extend::Add);
    }

    CWidgetSelector selector{*doc};
    CWidgetArranger arranger{*doc};
};

// ---- Centring ----

struct CenterCase {
    // Set through Zoom before the button is added. The expected positions are the same at every
    // zoom, so a zoomed view must not change where the model puts the widget.
    float zoom;
    // Chooses CenterVertically when true and CenterHorizontally when false.
    bool vertically;
    int width;
    int height;
    CPoint expected; // from (5, 7)
};

TEST_F(WidgetArranger, CentringUsesZoomedSizesAndGivesModelPositions) {
    // The expected values match a page 240 wide and 320 high. Vertically, 320 / 2 - 20 / 2 = 150;
    // horizontally, 240 / 2 - 30 / 2 = 105. The odd sizes give 149.5 and 104.5, and every zoom
    // must round these to the same 150 and 105.
    const std::vector<CenterCase> cases = {
        {1.0f, true, 30, 20, {5, 150}},
        {1.0f, false, 30, 20, {105, 7}},
        {2.0f, true, 30, 20, {5, 150}},
        {2.0f, false, 30, 20, {105, 7}},
        {1.0f, true, 31, 21, {5, 150}},
        {1.0f, false, 31, 21, {105, 7}},
        // 640 / 2 - 42 / 2 = 299 display pixels: model 149.5, to the nearest 150, where
        // zoom 1 puts it.
        {2.0f, true, 31, 21, {5, 150}},
        {2.0f, false, 31, 21, {105, 7}},
        {0.5f, true, 30, 20, {5, 150}},
        {3.0f, false, 31, 21, {105, 7}},
        {4.0f, true, 31, 21, {5, 150}},
    };
    for (const CenterCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.zoom) + (c.vertically ? " vertically " : " horizontally ") +
                     std::to_string(c.width) + "x" + std::to_string(c.height));
        // Each case starts on an empty page, so the new button is the only widget and the area to
        // centre is the button alone.
        pages.first->RemoveAllWidgets();
        Zoom(*doc, c.zoom);
        CWidgetButton* button = AddButton(pages.first, "B", 5, 7, c.width, c.height);
        selector.Click(*pages.first, button, Extend::None);
        ASSERT_TRUE(arranger.CanCenter());
        const std::string before = CModelDump::Of(*doc);
        const int count = UndoCount(*doc);
        ASSERT_TRUE(c.vertically ? arranger.CenterVertically() : arranger.CenterHorizontally());
        EXPECT_EQ(button->GetPosition(), c.expected);
        EXPECT_EQ(NewestUndoType(*doc), 107);
        // Centred already: nothing changes, nothing is recorded.
        EXPECT_FALSE(c.vertically ? arranger.CenterVertically() : arranger.CenterHorizontally());
        EXPECT_EQ(UndoCount(*doc), count + 1);
        ExpectUndoRedo(*doc, 1, before, CModelDump::Of(*doc));
        // Centring must keep the selection kind that the single click left.
        EXPECT_EQ(app.GetSelection().GetKind(), 2);
    }
}

TEST_F(WidgetArranger, CentringRecordsTheMoveOfWhatIsSelected) {
    CWidgetPanel* panel = AddPanel(pages.first, "P", 0, 0, 40, 10);
    CWidgetStatusField* field = AddField(pages.first, 0, 300);
    CWidgetButton* left = AddButton(pages.first, "L", 0, 0, 20, 10);
    CWidgetButton* right = AddButton(pages.first, "R", 40, 30, 20, 10);
    CWidgetFrame* group = AddGroup(pages.first, {left, right});

    struct Case {
        const char* name;
        std::function<void()> select;
        int type;
        std::function<void()> check;
    };
    // The expected undo type differs with what is selected: a panel, a status field, a group, or
    // several objects.
    const std::vector<Case> cases = {
        {"panel", [&] { selector.Click(*pages.first, panel, Extend::None); }, 155,
         [&] {
             EXPECT_EQ(panel->GetPosition(), (CPoint{0, 155}));
         }},
        {"status field", [&] { selector.Click(*pages.first, field, Extend::None); }, 108,
         [&] {
             // 154 = 160 - 12 / 2, so the field is 12 high. The 312 in the several case agrees
             // with this, since 300 + 12 = 312.
             EXPECT_EQ(field->GetPosition(), (CPoint{0, 154}));
         }},
        // The group's union (60 x 40) is centred; its members keep their distance.
        {"group", [&] { selector.Click(*pages.first, left, Extend::None); }, 405,
         [&] {
             // Clicking one member moves the whole group. Left goes from 0 to 160 - 40 / 2 = 140,
             // and right keeps its 30 below it and ends at 170.
             EXPECT_EQ(left->GetPosition(), (CPoint{0, 140}));
             EXPECT_EQ(right->GetPosition(), (CPoint{40, 170}));
             EXPECT_EQ(group->GetFrameRect(), (CRect{0, 140, 60, 180}));
         }},
        {"several",
         [&] {
             selector.Click(*pages.first, panel, Extend::None);
             selector.Click(*pages.first, field, Extend::Add);
         },
         407,
         [&] {
             // Union 50 x 312 from (0, 0): its top goes to 160 - 156 = 4.
             EXPECT_EQ(panel->GetPosition(), (CPoint{0, 4}));
             EXPECT_EQ(field->GetPosition(), (CPoint{0, 304}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        const std::string before = CModelDump::Of(*doc);
        ASSERT_TRUE(arranger.CenterVertically());
        EXPECT_EQ(NewestUndoType(*doc), c.type);
        c.check();
        ExpectUndoRedo(*doc, 1, before, CModelDump::Of(*doc));
        // Undoing the step puts every widget back at its starting position, which the next case's
        // expected values depend on.
        UndoAndForget(*doc);
    }
}

TEST_F(WidgetArranger, NothingToCentreWithoutAWidgetSelection) {
    AddButton(pages.first, "B", 0, 0);
    // A click on the page with no widget leaves a selection that has no widget in it.
    selector.Click(*pages.first, nullptr, Extend::None);
    EXPECT_FALSE(arranger.CanCenter());
    EXPECT_FALSE(arranger.CenterVertically());
    // A selection in another document is not this document's.
    CWidgetButton* elsewhere = AddButton(otherPages.first, "O", 0, 0);
    CWidgetSelector(*other).Click(*otherPages.first, elsewhere, Extend::None);
    EXPECT_FALSE(arranger.CanCenter());
    EXPECT_FALSE(arranger.CenterHorizontally());
    // None of the refused attempts, in either document, left an undo element here.
    EXPECT_EQ(UndoCount(*doc), 0);
}

// ---- Stacking order ----

enum class Command { ToFront, Forward, Backward, ToBack };

struct StackCase {
    // The indices are clicked in this order, so the last one is the newest click.
    std::vector<int> selected;
    Command command;
    std::string order; // empty: unchanged and nothing recorded
};

TEST_F(WidgetArranger, StackingMovesWidgetsGroupsAndSeveralObjects) {
    // Buttons 0 to 5, back to front; 2 and 3 form a group.
    const std::vector<CWidget*> row = AddRow(pages.first, 6);
    AddGroup(pages.first, {row[2], row[3]});
    // A group moves as one object, and other widgets step over it whole: 1 moved forward passes
    // both 2 and 3, and 4 moved backward lands before 2. Several selected objects keep their order
    // among themselves: 0 and 4 brought to the front give 1 2 3 5 0 4. An empty order means the
    // selection is already at the end it would move toward.
    const std::vector<StackCase> cases = {
        {{5}, Command::ToFront, ""},
        {{5}, Command::Forward, ""},
        {{0}, Command::ToBack, ""},
        {{0}, Command::Backward, ""},
        {{0}, Command::ToFront, "1 2 3 4 5 0"},
        {{0}, Command::Forward, "1 0 2 3 4 5"},
        {{1}, Command::Forward, "0 2 3 1 4 5"},
        {{4}, Command::Backward, "0 1 4 2 3 5"},
        {{5}, Command::ToBack, "5 0 1 2 3 4"},
        {{2}, Command::Forward, "0 1 4 2 3 5"},
        {{3}, Command::ToFront, "0 1 4 5 2 3"},
        {{2}, Command::Backward, "0 2 3 1 4 5"},
        {{2}, Command::ToBack, "2 3 0 1 4 5"},
        {{0, 4}, Command::ToFront, "1 2 3 5 0 4"},
        {{0, 1}, Command::Forward, "2 3 0 1 4 5"},
        {{4, 5}, Command::Backward, "0 1 4 5 2 3"},
        {{1, 4}, Command::ToBack, "1 4 0 2 3 5"},
        {{4, 5}, Command::ToFront, ""},
    };
    const std::string start = Order(*pages.first);
    for (const StackCase& c : cases) {
        std::string name = "selected";
        for (int index : c.selected)
            name += " " + std::to_string(index);
        SCOPED_TRACE(name + " command " + std::to_string(static_cast<int>(c.command)));
        // Every case must start from the first order, which the UndoAndForget at the end of the
        // previous case brings back.
        ASSERT_EQ(Order(*pages.first), start);
        Select(c.selected);
        const int kind = app.GetSelection().GetKind();
        const std::string before = CModelDump::Of(*doc);
        const int count = UndoCount(*doc);
        const bool forward = c.command == Command::ToFront || c.command == Command::Forward;
        // The Can check for the command's direction must agree with whether the command changes
        // anything.
        EXPECT_EQ(forward ? arranger.CanBringForward() : arranger.CanSendBackward(),
                  !c.order.empty());
        bool changed = false;
        switch (c.command) {
        case Command::ToFront:
            changed = arranger.BringToFront();
            break;
        case Command::Forward:
            changed = arranger.BringForward();
            break;
        case Command::Backward:
            changed = arranger.SendBackward();
            break;
        case Command::ToBack:
            changed = arranger.SendToBack();
            break;
        }
        EXPECT_EQ(changed, !c.order.empty());
        // Stacking must keep the selection kind it found.
        EXPECT_EQ(app.GetSelection().GetKind(), kind);
        // A command that changes nothing must leave both the model and the history as they were.
        if (c.order.empty()) {
            EXPECT_EQ(UndoCount(*doc), count);
            EXPECT_EQ(CModelDump::Of(*doc), before);
            continue;
        }
        EXPECT_EQ(Order(*pages.first), c.order);
        EXPECT_EQ(NewestUndoType(*doc), 500);
        ExpectUndoRedo(*doc, 1, before, CModelDump::Of(*doc));
        UndoAndForget(*doc);
    }
}

TEST_F(WidgetArranger, StackingWorksOnTheSystemPage) {
    // On this page type, unlike the overview page types in the grouping tests, stacking is still
    // allowed.
    pages.first->SetFolderType(CFolder::TypeSystemPage);
    const std::vector<CWidget*> row = AddRow(pages.first, 3);
    Select({0});
    EXPECT_EQ(app.GetSelection().GetKind(), 2);
    ASSERT_TRUE(arranger.BringToFront());
    EXPECT_EQ(Order(*pages.first), "1 2 0");
}

// ---- Grouping ----

struct GroupCase {
    std::vector<int> clicked; // the last one is the anchor
    std::string order;
    int first; // the group's first index
};

TEST_F(WidgetArranger, GroupingGathersTheMembersAtTheAnchor) {
    AddRow(pages.first, 8);
    // Members keep their back-to-front order, and the group begins where the anchor stands once
    // the other members are taken out. For clicks 1, 6, 4 the anchor 4 drops to index 3 when 1
    // leaves, which gives 0 2 3 1 4 6 5 7.
    const std::vector<GroupCase> cases = {
        {{1, 4, 6}, "0 2 3 5 1 4 6 7", 4},
        {{6, 4, 1}, "0 1 4 6 2 3 5 7", 1},
        {{1, 6, 4}, "0 2 3 1 4 6 5 7", 3},
        {{0, 7}, "1 2 3 4 5 6 0 7", 6},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.order);
        Select(c.clicked);
        ASSERT_EQ(app.GetSelection().GetKind(), 11);
        ASSERT_TRUE(arranger.CanGroup());
        const std::string before = CModelDump::Of(*doc);
        ASSERT_TRUE(arranger.Group(selector));
        EXPECT_EQ(Order(*pages.first), c.order);
        EXPECT_EQ(NewestUndoType(*doc), 402);
        EXPECT_EQ(selector.GetAnchor(), nullptr);
        ASSERT_EQ(pages.first->GetNrOfWidgetFrames(), 1);
        const CWidgetFrame* frame = pages.first->GetWidgetFrame(0);
        ASSERT_EQ(frame->GetNrOfWidgets(), static_cast<int>(c.clicked.size()));
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
            // The members must sit at consecutive indices starting at first, in the frame's order.
            EXPECT_EQ(pages.first->GetWidget(frame->GetWidget(m)), c.first + m);
            EXPECT_EQ(frame->GetWidget(m)->IsGrouped(), CWidget::GroupMember);
        }
        EXPECT_FALSE(frame->GetFrameRect().IsEmpty());
        // The new group is the selection, named by its frame.
        EXPECT_EQ(app.GetSelection().GetKind(), 10);
        EXPECT_EQ(app.GetSelection().GetWidget(), frame);
        // One step undoes the group and puts the members back in their places.
        ExpectUndoRedo(*doc, 1, before, CModelDump::Of(*doc));
        UndoAndForget(*doc);
        EXPECT_EQ(pages.first->GetNrOfWidgetFrames(), 0);
    }
}

TEST_F(WidgetArranger, GroupingIsRefusedWhereItCannotBe) {
    const std::vector<CWidget*> row = AddRow(pages.first, 4);
    AddGroup(pages.first, {row[2], row[3]});
    struct Case {
        const char* name;
        std::vector<int> selected;
        int folderType;
    };
    const std::vector<Case> cases = {
        {"one widget", {0}, CFolder::TypePage},
        {"one group", {2}, CFolder::TypePage},
        {"one widget and a group", {0, 2}, CFolder::TypePage},
        {"device overview page", {0, 1}, CFolder::TypeSystemPage2},
        {"page overview page", {0, 1}, CFolder::TypeSystemPage3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder type is not reset between cases. The three ordinary-page cases come first, so
        // they run on a page of type TypePage.
        pages.first->SetFolderType(c.folderType);
        Select(c.selected);
        EXPECT_FALSE(arranger.CanGroup());
        // Group is called directly as well, without the Can check first, and it must refuse in the
        // same way.
        EXPECT_FALSE(arranger.Group(selector.GetAnchor()));
        // The group made at the start must stay the only group on the page.
        EXPECT_EQ(pages.first->GetNrOfWidgetFrames(), 1);
        EXPECT_EQ(UndoCount(*doc), 0);
    }
}

TEST_F(WidgetArranger, UngroupingLeavesTheMembersSelectedInPlace) {
    const std::vector<CWidget*> row = AddRow(pages.first, 4);
    AddGroup(pages.first, {row[1], row[2]});
    Select({0});
    EXPECT_FALSE(arranger.CanUngroup());
    EXPECT_FALSE(arranger.Ungroup());
    // Clicking a member selects the whole group, which is what ungrouping needs.
    Select({2});
    ASSERT_TRUE(arranger.CanUngroup());
    const std::string before = CModelDump::Of(*doc);
    ASSERT_TRUE(arranger.Ungroup());
    EXPECT_EQ(NewestUndoType(*doc), 401);
    EXPECT_EQ(pages.first->GetNrOfWidgetFrames(), 0);
    EXPECT_EQ(Order(*pages.first), "0 1 2 3");
    // The former members stay selected as several widgets, the same kind the grouping test checks
    // after several clicks.
    EXPECT_EQ(app.GetSelection().GetKind(), 11);
    for (int index : {1, 2}) {
        EXPECT_TRUE(row[index]->IsSelected());
        EXPECT_EQ(row[index]->IsGrouped(), CWidget::GroupSingle);
    }
    ExpectUndoRedo(*doc, 1, before, CModelDump::Of(*doc));

    // Grouped again and undone twice: the page as it started.
    ASSERT_TRUE(arranger.Group(nullptr));
    EXPECT_EQ(pages.first->GetNrOfWidgetFrames(), 1);
    doc->OnEditUndo();
    doc->OnEditUndo();
    EXPECT_EQ(CModelDump::Of(*doc), before);
}

} // namespace

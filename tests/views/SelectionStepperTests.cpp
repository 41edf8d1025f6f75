/*
 * Checks how the selection stepper walks a page's widgets forwards and backwards, skipping hidden
 * ones, wrapping at the ends and treating a group as one stop. The fixture adds a, b, c, d and e
 * to the page, then moves c and d into a frame that is added after them. A step treats a widget as
 * hidden when it is in the fixture's hidden set.
 */
#include "FolderPage.h"
#include "SelectionStepper.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// A page of a, b (hidden on the canvas), the group of c and d, and the panel e.
class SelectionStepper : public testing::Test {
protected:
    void SetUp() override {
        // Pointers to the fields are used so that each new button is kept in the fixture as well
        // as added to the page.
        for (CWidget** widget : {&a, &b, &c, &d}) {
            *widget = new CWidgetButton;
            (*widget)->SetWidgetType(CWidget::TypeButton);
            page.AddWidget(*widget);
        }
        e = new CWidgetPanel;
        e->SetWidgetType(CWidget::TypePanel);
        page.AddWidget(e);
        group = new CWidgetFrame;
        group->SetWidgetType(CWidget::TypeFrame);
        for (CWidget* member : {c, d}) {
            member->SetGrouped(CWidget::GroupMember);
            group->AddWidget(member);
        }
        page.AddWidgetFrame(group);
    }

    // The predicate reads the hidden set on each call, so a test can change the set between steps.
    CSelectionStepper::Result Step(const CWidget* from, bool forward) const {
        return CSelectionStepper::Step(page, from, forward, [this](const CWidget* widget) {
            return hidden.count(widget) > 0;
        });
    }

    CFolderPage page;
    CWidget* a = nullptr;
    CWidget* b = nullptr;
    CWidget* c = nullptr;
    CWidget* d = nullptr;
    CWidget* e = nullptr;
    CWidgetFrame* group = nullptr;
    std::set<const CWidget*> hidden;
};

// The page reads a, hidden b, the group of c and d, then e. A step into or out of the group lands
// on the group itself, never on a member.
TEST_F(SelectionStepper, WalksThePageOrderPastHiddenWidgetsAndAcrossGroups) {
    hidden.insert(b);
    struct Case {
        const char* name;
        const CWidget* from;
        bool forward;
        int kind;
        const CWidget* to;
    };
    const Case cases[] = {
        {"past the hidden widget into the group", a, true, 10, group},
        {"out of the group, not to its second member", group, true, 3, e},
        {"from a member, out of its group", d, true, 3, e},
        {"forward from the last wraps to the first", e, true, 2, a},
        {"backward from the first wraps to the last", a, false, 3, e},
        {"backward into the group by its last member", e, false, 10, group},
        {"backward out of the group past the hidden widget", group, false, 2, a},
        {"forward from nothing to the first", nullptr, true, 2, a},
        {"backward from nothing to the last", nullptr, false, 3, e},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const CSelectionStepper::Result result = Step(test.from, test.forward);
        EXPECT_EQ(result.kind, test.kind);
        EXPECT_EQ(result.widget, test.to);
    }
}

// With only a visible, a step from a gives kind 0 rather than a itself. With everything hidden, a
// step from nothing also gives kind 0.
TEST_F(SelectionStepper, GivesUpWhenNothingElseIsVisible) {
    hidden = {b, c, d, e};
    EXPECT_EQ(Step(a, true).kind, 0);
    hidden.insert(a);
    EXPECT_EQ(Step(nullptr, true).kind, 0);
    EXPECT_TRUE(CSelectionStepper::IsEnabled(10));
    EXPECT_FALSE(CSelectionStepper::IsEnabled(5));
    EXPECT_FALSE(CSelectionStepper::IsEnabled(11));
}

} // namespace

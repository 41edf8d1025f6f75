/*
 * Checks how CWidgetSelector turns clicks into the application's selection record. For runs of
 * plain, Add and Toggle clicks it checks the selection kind, document and page, which widgets
 * carry the selected mark, which widget the record names and each widget's grouping state. Further
 * tests cover the page kinds of system page types, one page per selection, SelectAll and
 * SelectOnly, and the anchor that GetAnchor returns. Widgets are reached through a label map, so
 * expectations are written as label strings.
 */
#include "ArrangeFixture.h"
#include "FolderPage.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetSelector.h"
#include "WidgetStatusField.h"

#include <map>

namespace {

using Extend = CWidgetSelector::Extend;

// One page: buttons A and B, the group of button C and panel D, the group of buttons E and
// F, panel P and a time field ("12:00pm"), back to front.
class WidgetSelector : public CArrangeFixture {
protected:
    // Widgets are added back to front, so SelectAll later lists "A B C D E F P field". Both groups
    // are formed after all the widgets exist.
    WidgetSelector() {
        CFolderPage* page = pages.first;
        named["A"] = AddButton(page, "A", 0, 0);
        named["B"] = AddButton(page, "B", 40, 0);
        named["C"] = AddButton(page, "C", 0, 40);
        named["D"] = AddPanel(page, "D", 40, 40);
        named["E"] = AddButton(page, "E", 0, 80);
        named["F"] = AddButton(page, "F", 40, 80);
        named["P"] = AddPanel(page, "P", 0, 120);
        named["field"] = AddField(page, 0, 300);
        AddGroup(page, {named["C"], named["D"]});
        AddGroup(page, {named["E"], named["F"]});
    }

    // The labels of the selected widgets of the page, back to front.
    std::string Selected(const CFolderPage& page) const {
        // Follows the order SelectedWidgets gives and looks each widget up in named for its label;
        // a widget missing from the map adds nothing.
        std::string labels;
        for (CWidget* widget : selector.SelectedWidgets(page)) {
            for (const auto& [label, candidate] : named) {
                if (candidate == widget)
                    labels += (labels.empty() ? "" : " ") + label;
            }
        }
        return labels;
    }

    std::map<std::string, CWidget*> named;
    CWidgetSelector selector{*doc};
};

struct Click {
    std::string widget; // empty: the page's free area
    Extend extend;
};

struct SelectCase {
    const char* name;
    std::vector<Click> clicks;
    int kind;
    std::string selected;
    std::string recorded; // the widget the selection record names; empty for none
};

TEST_F(WidgetSelector, ClicksGiveTheSelectionKindsOfThePage) {
    // A member click selects the whole group and the record names C, even when D is clicked.
    // Toggle on a selected widget or group member takes out the widget or whole group, while Add
    // on a selected widget keeps it.
    const std::vector<SelectCase> cases = {
        {"button", {{"A", Extend::None}}, 2, "A", "A"},
        {"panel", {{"P", Extend::None}}, 3, "P", "P"},
        {"status field", {{"field", Extend::None}}, 4, "field", "field"},
        {"group member selects its group", {{"C", Extend::None}}, 10, "C D", "C"},
        {"second member names the group", {{"D", Extend::None}}, 10, "C D", "C"},
        {"shift adds", {{"A", Extend::None}, {"B", Extend::Add}}, 11, "A B", ""},
        {"ctrl adds", {{"A", Extend::None}, {"B", Extend::Toggle}}, 11, "A B", ""},
        {"ctrl takes out again",
         {{"A", Extend::None}, {"B", Extend::Toggle}, {"B", Extend::Toggle}},
         2,
         "A",
         "A"},
        {"shift keeps a selected widget",
         {{"A", Extend::None}, {"B", Extend::Add}, {"B", Extend::Add}},
         11,
         "A B",
         ""},
        {"ctrl on the only widget leaves the page",
         {{"A", Extend::None}, {"A", Extend::Toggle}},
         5,
         "",
         ""},
        {"widget and group", {{"A", Extend::None}, {"D", Extend::Add}}, 11, "A C D", ""},
        {"two groups", {{"C", Extend::None}, {"F", Extend::Add}}, 11, "C D E F", ""},
        {"ctrl takes a whole group out",
         {{"C", Extend::None}, {"A", Extend::Add}, {"D", Extend::Toggle}},
         2,
         "A",
         "A"},
        {"group left after ctrl",
         {{"C", Extend::None}, {"A", Extend::Add}, {"A", Extend::Toggle}},
         10,
         "C D",
         "C"},
        {"plain click starts afresh", {{"A", Extend::None}, {"B", Extend::None}}, 2, "B", "B"},
        {"free area selects the page", {{"A", Extend::None}, {"", Extend::None}}, 5, "", ""},
        {"extending click on the free area keeps the selection",
         {{"A", Extend::None}, {"B", Extend::Add}, {"", Extend::Toggle}},
         11,
         "A B",
         ""},
        {"extending without a selection is a plain click", {{"A", Extend::Add}}, 2, "A", "A"},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The record and every widget's mark are reset so each case starts from nothing selected.
        app.GetSelection().Clear();
        pages.first->ResetAllWidgetsToUnSelectedState();
        for (const Click& click : c.clicks)
            selector.Click(*pages.first, click.widget.empty() ? nullptr : named[click.widget],
                           click.extend);
        const CCeSelection& selection = app.GetSelection();
        EXPECT_EQ(selection.GetKind(), c.kind);
        EXPECT_EQ(selection.GetDocument(), doc.get());
        EXPECT_EQ(selection.GetPage(), pages.first);
        EXPECT_EQ(Selected(*pages.first), c.selected);
        // A group is named by its frame.
        CWidget* recorded = c.recorded.empty() ? nullptr : named[c.recorded];
        // For a group kind the record holds the member's frame, found through FindIndex.
        if (c.kind == CCeSelection::Group)
            recorded = pages.first->FindIndex(recorded);
        EXPECT_EQ(selection.GetWidget(), recorded);
        // Selected free widgets are handled on their own, the others are free; members stay.
        for (const auto& [label, widget] : named) {
            // A widget belongs to a group when FindIndex finds a frame for it. Members always
            // report GroupMember; free widgets report GroupSingle when selected and GroupFree
            // otherwise.
            const bool member = pages.first->FindIndex(widget) != nullptr;
            const int expected =
                member ? CWidget::GroupMember
                       : (widget->IsSelected() ? CWidget::GroupSingle : CWidget::GroupFree);
            EXPECT_EQ(widget->IsGrouped(), expected) << label;
        }
    }
}

TEST_F(WidgetSelector, PagesOfTheSystemDeviceHaveTheirOwnKinds) {
    const std::vector<std::pair<int, int>> kinds = {{CFolder::TypePage, 5},
                                                    {CFolder::TypeSystemPage, 6},
                                                    {CFolder::TypeSystemPage2, 13},
                                                    {CFolder::TypeSystemPage3, 14}};
    for (const auto& [folderType, kind] : kinds) {
        pages.second->SetFolderType(folderType);
        // A click on the free area of each page type must give that type's own kind, with no
        // widget recorded.
        selector.Click(*pages.second, nullptr, Extend::None);
        EXPECT_EQ(app.GetSelection().GetKind(), kind) << folderType;
        EXPECT_EQ(app.GetSelection().GetPage(), pages.second);
        EXPECT_EQ(app.GetSelection().GetWidget(), nullptr);
    }
}

TEST_F(WidgetSelector, ASelectionLivesOnOnePage) {
    CWidget* other = AddButton(pages.second, "Other", 0, 0);
    selector.Click(*pages.first, named["A"], Extend::None);
    selector.Click(*pages.first, named["C"], Extend::Add);
    // An extending click on another page starts afresh there; the first page keeps no marks.
    selector.Click(*pages.second, other, Extend::Add);
    EXPECT_EQ(app.GetSelection().GetPage(), pages.second);
    EXPECT_EQ(app.GetSelection().GetKind(), 2);
    EXPECT_EQ(Selected(*pages.first), "");
    EXPECT_EQ(named["A"]->IsGrouped(), CWidget::GroupFree);
    EXPECT_EQ(named["C"]->IsGrouped(), CWidget::GroupMember);
}

TEST_F(WidgetSelector, SelectAllAndSelectOnly) {
    selector.SelectAll(*pages.first);
    EXPECT_EQ(app.GetSelection().GetKind(), 11);
    EXPECT_EQ(Selected(*pages.first), "A B C D E F P field");
    // SelectAll sets no anchor.
    EXPECT_EQ(selector.GetAnchor(), nullptr);

    // Naming E alone selects its whole group, and an empty list selects the page.
    selector.SelectOnly(*pages.first, {named["E"]});
    EXPECT_EQ(app.GetSelection().GetKind(), 10);
    EXPECT_EQ(Selected(*pages.first), "E F");
    selector.SelectOnly(*pages.first, {});
    EXPECT_EQ(app.GetSelection().GetKind(), 5);

    // An empty page selects the page.
    selector.SelectAll(*pages.second);
    EXPECT_EQ(app.GetSelection().GetKind(), 5);
    EXPECT_EQ(app.GetSelection().GetPage(), pages.second);
}

TEST_F(WidgetSelector, TheAnchorIsTheWidgetClickedLastOnTheCurrentPage) {
    selector.Click(*pages.first, named["A"], Extend::None);
    selector.Click(*pages.first, named["B"], Extend::Add);
    EXPECT_EQ(selector.GetAnchor(), named["B"]);
    // A Toggle click moves the anchor as well.
    selector.Click(*pages.first, named["A"], Extend::Toggle);
    EXPECT_EQ(selector.GetAnchor(), named["A"]);

    // Another page is current: the anchor no longer counts.
    selector.Click(*pages.second, nullptr, Extend::None);
    EXPECT_EQ(selector.GetAnchor(), nullptr);

    // A widget that left its page is no anchor.
    selector.Click(*pages.first, named["B"], Extend::None);
    // RemoveElement takes the widget's index on the page. It is then deleted and erased from
    // named, so the map holds no pointer to it.
    pages.first->RemoveElement(pages.first->GetWidget(named["B"]));
    EXPECT_EQ(selector.GetAnchor(), nullptr);
    delete named["B"];
    named.erase("B");

    // Another document's selection: none.
    selector.Click(*pages.first, named["A"], Extend::None);
    // A selector on the other document takes over the application selection, so this selector's
    // anchor is no longer reported.
    CWidgetSelector(*other).Click(*otherPages.first, nullptr, Extend::None);
    EXPECT_EQ(selector.GetAnchor(), nullptr);
}

} // namespace

/*
 * Checks CPropertySheetPlan, which turns a selected folder or widget into a plan of a kind number,
 * a title and an ordered page list. ActivePage picks which page opens from the plan and the page
 * shown before. SamePageSet compares two plans, and PageOfTab and PagesOfRefresh translate tab and
 * refresh numbers into pages. The fixture's model holds a TV device with a Main page for the
 * widget cases.
 */
#include "ModelBuilder.h"
#include "PropertySheetPlan.h"
#include "WidgetPanel.h"

#include <gtest/gtest.h>

using Page = CPropertySheetPlan::Page;
using Plan = CPropertySheetPlan::Plan;

namespace {

// One row: the folder type to set, the expected kind and title, the pages in order, and the page
// that opens when Label was shown before.
struct FolderCase {
    int folderType;
    int kind;
    const char* title;
    std::vector<Page> pages;
    Page active;
};

class PropertySheetPlanTest : public ::testing::Test {
protected:
    CModelDocument document;
    CModelBuilder builder{document};
    CFolderDevice* device = builder.AddDevice("TV");
    CFolderPage* page = builder.AddPage(device, "Main");
};

} // namespace

TEST_F(PropertySheetPlanTest, FoldersShowTheirPageSetsAndTitles) {
    const std::vector<FolderCase> cases = {
        {CFolder::TypePage, 5, "Page Properties", {Page::Label}, Page::Label},
        {CFolder::TypeHomePage, 12, "Home Page Properties", {Page::Label}, Page::Label},
        {CFolder::TypeHomePage2, 15, "Home Page Properties", {Page::Label}, Page::Label},
        {CFolder::TypeSystemPage,
         6,
         "System Properties",
         {Page::QM140General, Page::Hardkeys},
         Page::Hardkeys},
        {CFolder::TypeDevice,
         9,
         "Device Properties",
         {Page::Actions, Page::Label, Page::DeviceSettings, Page::Hardkeys, Page::RF},
         Page::Actions},
        {CFolder::TypeSystemDevice,
         104,
         "System Properties",
         {Page::QM140General, Page::Hardkeys},
         Page::Hardkeys},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.folderType);
        CFolderPage folder;
        // Every case sets its type on a fresh CFolderPage, so the plan follows the folder type,
        // not the object's class, even for the device types.
        ASSERT_TRUE(folder.SetFolderType(c.folderType));
        const Plan plan = CPropertySheetPlan::ForFolder(&folder);
        EXPECT_EQ(plan.kind, c.kind);
        EXPECT_EQ(plan.title, c.title);
        EXPECT_EQ(plan.pages, c.pages);
        // With Label shown before, the page types keep Label. The system types open on Hardkeys,
        // and the device opens on Actions although its pages include Label.
        EXPECT_EQ(CPropertySheetPlan::ActivePage(plan, Page::Label), c.active);
    }
}

TEST_F(PropertySheetPlanTest, NothingSelectedShowsThePlaceholder) {
    // A null folder gives kind 0, the plain title and the placeholder page alone.
    const Plan plan = CPropertySheetPlan::ForFolder(nullptr);
    EXPECT_EQ(plan.kind, 0);
    EXPECT_EQ(plan.title, "Properties");
    EXPECT_EQ(plan.pages, std::vector<Page>{Page::Placeholder});
}

TEST_F(PropertySheetPlanTest, TheSystemFolderOpensOnGeneralOnlyWhenTheViewReportsIt) {
    CFolderDevice system;
    ASSERT_TRUE(system.SetFolderType(CFolder::TypeSystemDevice));
    const Plan plan = CPropertySheetPlan::ForFolder(&system);
    // With no earlier page, the system plan opens on the general page only when the last argument
    // is true, and on Hardkeys otherwise.
    EXPECT_EQ(CPropertySheetPlan::ActivePage(plan, std::nullopt, true), Page::QM140General);
    EXPECT_EQ(CPropertySheetPlan::ActivePage(plan, std::nullopt, false), Page::Hardkeys);
}

TEST_F(PropertySheetPlanTest, ButtonsKeepTheTabOfTheSamePageClass) {
    CWidgetButton* button = builder.AddButton(page, "Power");
    const Plan plan = CPropertySheetPlan::ForWidget(button);
    EXPECT_EQ(plan.kind, 2);
    EXPECT_EQ(plan.title, "Button Properties");
    EXPECT_EQ(plan.pages.front(), Page::Actions);
    EXPECT_EQ(CPropertySheetPlan::ActivePage(plan, Page::ButtonColour), Page::ButtonColour);
    // A panel's colour page is another class: the first page comes to the front.
    EXPECT_EQ(CPropertySheetPlan::ActivePage(plan, Page::PanelColour), Page::Actions);
}

TEST_F(PropertySheetPlanTest, FirmKeyButtonsAndFirstSystemPagesHaveNoActionsPage) {
    CWidgetButton* plain = builder.AddButton(page, "Plain");
    CWidgetButton* firm = builder.AddButton(page, "Firm");
    // This GID gives a firm-key button, and a button on a TypeSystemPage3 page is the second case.
    // Both plans start at Label, so neither matches a plain button's page set.
    firm->SetGID(4);
    CFolderPage* systemPage = builder.AddPage(device, "System 2");
    ASSERT_TRUE(systemPage->SetFolderType(CFolder::TypeSystemPage3));
    CWidgetButton* onSystemPage = builder.AddButton(systemPage, "Clock");
    for (CWidgetButton* button : {firm, onSystemPage}) {
        const Plan plan = CPropertySheetPlan::ForWidget(button);
        EXPECT_EQ(plan.kind, 2);
        EXPECT_TRUE(plan.withoutActions);
        EXPECT_EQ(plan.pages.front(), Page::Label);
        EXPECT_FALSE(CPropertySheetPlan::SamePageSet(plan, CPropertySheetPlan::ForWidget(plain)));
    }
}

TEST_F(PropertySheetPlanTest, PanelsShowThePanelPages) {
    auto* panel = new CWidgetPanel;
    page->AddWidget(panel);
    const Plan plan = CPropertySheetPlan::ForWidget(panel);
    EXPECT_EQ(plan.kind, 3);
    EXPECT_EQ(plan.title, "Panel Properties");
    EXPECT_EQ(plan.pages, (std::vector<Page>{Page::Label, Page::PanelBitmap, Page::PanelColour,
                                             Page::PanelDimension}));
}

TEST(PropertySheetTabs, TabNumbersNamePagesAndNeedASelectionForMost) {
    // The same tab number names different pages for different kinds: tab 1 is the button bitmap
    // for kind 2, the panel bitmap for kind 3 and nothing for kind 0.
    EXPECT_EQ(CPropertySheetPlan::PageOfTab(0, 0), Page::Label);
    EXPECT_EQ(CPropertySheetPlan::PageOfTab(2, 0), Page::Actions);
    EXPECT_EQ(CPropertySheetPlan::PageOfTab(1, 0), std::nullopt);
    EXPECT_EQ(CPropertySheetPlan::PageOfTab(1, 2), Page::ButtonBitmap);
    EXPECT_EQ(CPropertySheetPlan::PageOfTab(1, 3), Page::PanelBitmap);
    EXPECT_EQ(CPropertySheetPlan::PageOfTab(5, 3), Page::PanelColour);
    EXPECT_EQ(CPropertySheetPlan::PageOfTab(8, 2), Page::ButtonDimension);
    EXPECT_EQ(CPropertySheetPlan::PageOfTab(3, 9), Page::Hardkeys);
    EXPECT_EQ(CPropertySheetPlan::PageOfTab(4, 9), std::nullopt);
    // Refresh code 12 refreshes only the Actions page, while codes 1 and 14 refresh none.
    EXPECT_EQ(CPropertySheetPlan::PagesOfRefresh(12), std::vector<Page>{Page::Actions});
    EXPECT_TRUE(CPropertySheetPlan::PagesOfRefresh(1).empty());
    EXPECT_TRUE(CPropertySheetPlan::PagesOfRefresh(14).empty());
}

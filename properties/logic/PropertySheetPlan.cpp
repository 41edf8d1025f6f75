/*
 * Maps a selected widget or folder to a Plan, which holds the selection kind, the sheet title and
 * the ordered page list. It picks the page to bring to the front and maps pages to tab titles. It
 * also maps SetActiveTab numbers and refresh codes to pages. ForWidget and ForFolder build plans
 * through Make, and ActivePage and the header's SamePageSet read them. Every member is static and
 * keeps no state.
 */
#include "PropertySheetPlan.h"

#include "Folder.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

#include <algorithm>

using Page = CPropertySheetPlan::Page;

namespace {

// The firm keys' buttons (GIDs 4 and 5) and the buttons of the first two system pages run
// fixed functions of the remote: they have no action list.
bool HasNoActions(const CWidgetButton& button) {
    // These two GIDs have no action list wherever the button sits.
    if (button.GetGID() == 4 || button.GetGID() == 5)
        return true;
    // A button without a parent folder has actions unless its GID is 4 or 5.
    const CFolderPage* page = button.GetParentFolder();
    return page != nullptr && (page->GetFolderType() == CFolder::TypeSystemPage2 ||
                               page->GetFolderType() == CFolder::TypeSystemPage3);
}

CPropertySheetPlan::Plan Make(int kind, const char* title, std::vector<Page> pages) {
    CPropertySheetPlan::Plan plan;
    plan.kind = kind;
    plan.title = title;
    plan.pages = std::move(pages);
    return plan;
}

} // namespace

CPropertySheetPlan::Plan CPropertySheetPlan::ForWidget(const CWidget* widget) {
    // A button is tested before a panel, so the button plan wins if a widget is both.
    if (const auto* button = dynamic_cast<const CWidgetButton*>(widget)) {
        if (HasNoActions(*button)) {
            Plan plan =
                Make(Button, "Button Properties",
                     {Page::Label, Page::ButtonBitmap, Page::ButtonColour, Page::ButtonDimension});
            // This keeps the button's kind while SamePageSet sees a different page set, so moving
            // between such a button and an ordinary one rebuilds the tabs.
            plan.withoutActions = true;
            return plan;
        }
        return Make(Button, "Button Properties",
                    {Page::Actions, Page::Label, Page::ButtonBitmap, Page::ButtonColour,
                     Page::ButtonDimension});
    }
    if (dynamic_cast<const CWidgetPanel*>(widget) != nullptr)
        return Make(Panel, "Panel Properties",
                    {Page::Label, Page::PanelBitmap, Page::PanelColour, Page::PanelDimension});
    // Any other widget, or null, gets the default plan: kind Nothing, title "Properties" and the
    // one Placeholder page.
    return None();
}

CPropertySheetPlan::Plan CPropertySheetPlan::ForFolder(const CFolder* folder) {
    if (folder == nullptr)
        return None();
    switch (folder->GetFolderType()) {
    case CFolder::TypePage:
        return Make(PagePlain, "Page Properties", {Page::Label});
    case CFolder::TypeHomePage:
        return Make(HomePage, "Home Page Properties", {Page::Label});
    // The pages and title are the same as HomePage's but the kind differs, so moving between the
    // two home page types rebuilds the tabs.
    case CFolder::TypeHomePage2:
        return Make(HomePage2, "Home Page Properties", {Page::Label});
    case CFolder::TypeSystemPage:
        // This has the same pages as the system folder but its own kind, which ActivePage treats
        // differently.
        return Make(SystemPage, "System Properties", {Page::QM140General, Page::Hardkeys});
    case CFolder::TypeDevice:
        return Make(Device, "Device Properties",
                    {Page::Actions, Page::Label, Page::DeviceSettings, Page::Hardkeys, Page::RF});
    // The system device and the home device both give kind SystemFolder (104).
    case CFolder::TypeSystemDevice:
    case CFolder::TypeHomeDevice:
        return Make(SystemFolder, "System Properties", {Page::QM140General, Page::Hardkeys});
    default:
        return None();
    }
}

Page CPropertySheetPlan::ActivePage(const Plan& plan, std::optional<Page> before,
                                    bool viewReportsSystemFolder) {
    // For a button or panel the page in front before stays if the new plan has it. For example,
    // Label in front on a button stays Label on a panel. ButtonBitmap in front falls back to the
    // panel's first page, Label, because the panel plan lists only PanelBitmap.
    switch (plan.kind) {
    case Button:
    case Panel:
        if (before && std::find(plan.pages.begin(), plan.pages.end(), *before) != plan.pages.end())
            return *before;
        return plan.pages.front();
    case SystemPage:
        // The system page always opens on Hardkeys, whatever was in front.
        return Page::Hardkeys;
    case SystemFolder:
        return viewReportsSystemFolder ? Page::QM140General : Page::Hardkeys;
    default:
        // For the other kinds this is the first page, which is Placeholder for the empty plan.
        return plan.pages.front();
    }
}

std::string CPropertySheetPlan::TabTitle(Page page) {
    // Pages of the same class share a title, so button and panel pages read alike on their tabs.
    switch (page) {
    case Page::Placeholder:
        return "";
    case Page::Actions:
        return "Actions";
    case Page::Label:
        return "Label";
    case Page::ButtonBitmap:
    case Page::PanelBitmap:
        return "Bitmap";
    case Page::ButtonColour:
    case Page::PanelColour:
        return "Colour";
    case Page::ButtonDimension:
    case Page::PanelDimension:
        return "Dimension";
    case Page::DeviceSettings:
    case Page::QM140Settings:
    case Page::HomeDeviceSettings:
        return "Settings";
    case Page::QM140General:
        return "General";
    case Page::Hardkeys:
        return "Hard Buttons";
    case Page::RF:
        return "RF";
    case Page::Timers:
        return "Timers";
    }
    // Reached only by a value outside the enum's listed pages.
    return "";
}

std::optional<Page> CPropertySheetPlan::PageOfTab(int tab, int kind) {
    const bool selected = kind != Nothing;
    const bool panel = kind == Panel;
    // Tabs 0, 2 and 10 map to a page even with nothing selected.
    switch (tab) {
    case 0:
        return Page::Label;
    case 2:
        return Page::Actions;
    case 10:
        return Page::Timers;
    default:
        break;
    }
    if (!selected)
        return std::nullopt;
    switch (tab) {
    case 1:
        // Every kind other than Panel gets the button variant of the paired pages.
        return panel ? Page::PanelBitmap : Page::ButtonBitmap;
    case 3:
        return Page::Hardkeys;
    case 5:
        return panel ? Page::PanelColour : Page::ButtonColour;
    case 6:
        return Page::DeviceSettings;
    case 7:
        return Page::QM140General;
    case 8:
        return panel ? Page::PanelDimension : Page::ButtonDimension;
    case 9:
        return Page::RF;
    // Tab 4 and any unlisted number have no page.
    default:
        return std::nullopt;
    }
}

std::vector<Page> CPropertySheetPlan::PagesOfRefresh(int code) {
    switch (code) {
    case 2:
        // Both the button and panel variants are listed so that whichever the sheet shows gets
        // refreshed.
        return {Page::ButtonBitmap, Page::PanelBitmap};
    case 3:
        return {Page::Label};
    case 4:
    case 5:
        return {Page::ButtonDimension, Page::PanelDimension};
    case 6:
        return {Page::ButtonColour, Page::PanelColour};
    case 7:
        return {Page::QM140General};
    case 8:
        return {Page::QM140Settings};
    case 9:
        return {Page::DeviceSettings};
    case 10:
        return {Page::RF};
    case 11:
        return {Page::HomeDeviceSettings};
    case 12:
        return {Page::Actions};
    case 13:
        return {Page::Timers};
    default:
        return {};
    }
}

#pragma once

#include <optional>
#include <string>
#include <vector>

class CFolder;
class CWidget;

// Which pages the properties sheet shows for a selection, in which tab order, under which
// title, and which of them comes to the front. The sheet rebuilds its tabs only when the kind
// of selection changes; the same kind with another object only refreshes the pages.
class CPropertySheetPlan {
public:
    // The sixteen pages of the sheet.
    enum class Page {
        Placeholder,
        Actions,
        Label,
        ButtonBitmap,
        ButtonColour,
        ButtonDimension,
        PanelBitmap,
        PanelColour,
        PanelDimension,
        DeviceSettings,
        QM140Settings,
        QM140General,
        Hardkeys,
        RF,
        HomeDeviceSettings,
        Timers
    };

    // Selection kinds of the sheet (0 when nothing it edits is selected).
    enum Kind : int {
        Nothing = 0,
        Button = 2,
        Panel = 3,
        PagePlain = 5,
        SystemPage = 6,
        Device = 9,
        HomePage = 12,
        HomePage2 = 15,
        SystemFolder = 104
    };

    struct Plan {
        int kind = Nothing;
        std::string title = "Properties";
        std::vector<Page> pages{Page::Placeholder};
        // A button without an action list (the firm GIDs 4 and 5, or on the first two system
        // pages) has its own page set within kind 2.
        bool withoutActions = false;
    };

    // The plan of a widget (a button or a panel; anything else shows nothing).
    static Plan ForWidget(const CWidget* widget);
    // The plan of a folder: a page, a home page, the system page, a device or the system
    // folder.
    static Plan ForFolder(const CFolder* folder);
    static Plan None() { return Plan{}; }

    // Whether going from one plan to the other rebuilds the tabs.
    static bool SamePageSet(const Plan& a, const Plan& b) {
        return a.kind == b.kind && a.withoutActions == b.withoutActions;
    }

    // The page brought to the front when the plan's tabs are built: the page of the same
    // class as the one in front before when the plan has it, else the plan's own choice.
    // viewReportsSystemFolder: the view itself reported the system folder (tree kind 104).
    static Page ActivePage(const Plan& plan, std::optional<Page> before,
                           bool viewReportsSystemFolder = false);

    static std::string TabTitle(Page page);

    // SetActiveTab's numbers: 0 Label, 1 Bitmap or Panel bitmap, 2 Actions, 3 Hard keys,
    // 5 Colour or Panel colour, 6 Device settings, 7 General, 8 Dimension, 9 RF, 10 Timers.
    // Nothing for an unknown number, or for 1 and 3 to 9 while nothing is selected.
    static std::optional<Page> PageOfTab(int tab, int kind);

    // The pages a refresh request of the sheet concerns: 2 bitmap pages, 3 label, 4 and 5
    // dimension pages, 6 colour pages, 7 General, 8 QM140 settings, 9 device settings, 10 RF,
    // 11 home-device settings, 12 action list, 13 timers. Empty for 1 (close) and unknown codes.
    static std::vector<Page> PagesOfRefresh(int code);
};

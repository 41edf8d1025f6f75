#pragma once

#include <functional>

class CFolderPage;
class CWidget;

// Tab and Shift+Tab on the canvas: the next (previous) widget of the page after the selected
// one, in the page's widget order, continuing at the other end and passing over hidden
// widgets. A widget of a group stands for its group.
class CSelectionStepper {
public:
    struct Result {
        int kind = 0;              // a selection kind: 2, 3, 4 or 10; 0 when nothing is found
        CWidget* widget = nullptr; // the widget, or the group's frame
    };
    using IsHidden = std::function<bool(const CWidget*)>;

    // Stepping works while a button, a panel, a status field or a group is selected.
    static bool IsEnabled(int selectionKind);
    // From the selected widget or group (a group starts at its first member). The members
    // of the group the walk starts in are passed over, so that stepping leaves the group.
    // Without a selected widget the walk finds the first (last) visible one.
    static Result Step(const CFolderPage& page, const CWidget* selected, bool forward,
                       const IsHidden& hidden);
};

#pragma once

#include <string>

class CMainFrame;

// Switches between standard and advanced mode. With configurations open the user chooses
// to save them, to close them without saving, or to stay in the mode; the switch closes them,
// since the mode decides what they may hold.
class CAdvancedModeSwitch {
public:
    static constexpr const char* SwitchOffText =
        "You want to switch off Advanced Mode.Some extra features\nwill not be "
        "accessible.\n\nDo you want to save the active configurations?\n\nClick 'Yes' to save "
        "and switch modes.\nClick 'No' to close the CF without saving and switch "
        "modes.\nClick 'Cancel' not to switch modes.";
    static constexpr const char* SwitchOnText =
        "You want to switch on Advanced Mode.Some extra features\nwill be "
        "accessible.\n\nDo you want to save the active configurations?\n\nClick 'Yes' to save "
        "and switch modes.\nClick 'No' to close the CF without saving and switch "
        "modes.\nClick 'Cancel' not to switch modes.";

    explicit CAdvancedModeSwitch(CMainFrame& frame) : m_frame(frame) {}

    // True when the mode changed.
    bool Run();

private:
    bool SaveAndCloseAll();

    CMainFrame& m_frame;
};

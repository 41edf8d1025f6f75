#pragma once

#include <string>

class CDocumentWindows;
class CEditorMode;
class CPrompt;
class CRecentFiles;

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

    // All of them outlive the switch.
    CAdvancedModeSwitch(CDocumentWindows& documents, CPrompt& prompt, CEditorMode& mode,
                        CRecentFiles& recent)
        : m_documents(documents), m_prompt(prompt), m_mode(mode), m_recent(recent) {}

    // True when the mode changed.
    bool Run();

private:
    bool SaveAndCloseAll();

    CDocumentWindows& m_documents;
    CPrompt& m_prompt;
    CEditorMode& m_mode;
    CRecentFiles& m_recent;
};

#pragma once

// The mode the editor works in, standard or advanced, as the main window keeps it: setting it
// stores the choice and shows every open configuration in the new mode.
class CEditorMode {
public:
    virtual bool IsAdvancedMode() const = 0;
    virtual void SetAdvancedMode(bool advanced) = 0;

protected:
    // Never owned through this face.
    ~CEditorMode() = default;
};

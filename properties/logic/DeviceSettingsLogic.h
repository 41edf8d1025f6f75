#pragma once

#include "ExtendedData.h"

class CDocVorn;
class CFolder;
class CFolderDevice;

// The device settings page without widgets: the hidden and template flags of a user device.
// A hidden device cannot be a template and a template cannot be hidden, so while one flag is
// set the other cannot be changed; the template flag only in advanced mode. The system and
// home folders have no settings here. Both changes go through the tree's own folder
// commands, so they record the same undo elements (306 with the name's hidden marker, 307).
// The device's type of device, brand and code set of the IR code database are chosen in the
// database's dialog and recorded as one step (310).
class CDeviceSettingsLogic {
public:
    struct State {
        bool available = false; // a user device is shown
        bool hidden = false;
        bool isTemplate = false;
        bool hideEnabled = false;
        bool templateEnabled = false;
    };

    // The folder the page shows (null, a page or a system folder: nothing to edit).
    void SetTarget(CDocVorn* document, CFolder* folder);
    CFolderDevice* GetDevice() const { return m_device; }

    // Read from the model each time, so that undo and the tree's commands show at once.
    State GetState() const;

    // False (and nothing recorded) when the box is disabled or already in that state.
    bool SetHidden(bool hidden);
    bool SetTemplate(bool isTemplate);
    // The device's ids of the IR code database as they are stored.
    CExtendedData GetCodeSet() const;
    // Takes the device type, brand and code set of chosen; false (nothing recorded) without a
    // device or when they are the device's already.
    bool SetCodeSet(const CExtendedData& chosen);

private:
    bool IsAdvancedMode() const;

    CDocVorn* m_document = nullptr;
    CFolderDevice* m_device = nullptr;
};

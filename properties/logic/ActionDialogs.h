#pragma once

#include "DocVorn.h"

#include <string>

class CActionIRCode;
class CFolder;
class CFolderDevice;
class CFolderPage;
class CHardkey;
class CModelObject;
class CWidgetButton;

// The dialogs the action list page opens, as the page sees them: each is preloaded with the
// values it shows and answers false for Cancel. The editor implements them with modal
// windows; tests answer them from a script. Their ranges and checks live in the dialogs'
// own logic classes, so whatever a dialog answers with OK is already in range.
class CActionDialogs {
public:
    // The beep dialog: frequency in hertz, volume 0-127, duration in seconds.
    struct Beep {
        int frequency = 500;
        int volume = 84;
        double seconds = 0.2;

        bool operator==(const Beep& other) const = default;
    };

    // The jump dialog opens on the document's devices and home pages. currentPage is the page
    // the edited object is on (shown as currently selected; null for a device's own list);
    // preselected is the page to select first (the action's own page when editing, else the
    // document's last jump target).
    struct JumpRequest {
        CDocVorn* document = nullptr;
        bool editMode = false;
        CFolder* currentPage = nullptr;
        CFolder* preselected = nullptr;
    };
    // The chosen page and the device (or system folder) holding it.
    struct JumpChoice {
        CFolder* device = nullptr;
        CFolder* page = nullptr;
    };

    // The link dialog: edited is the object whose list is edited (a button, a device or a
    // hard key) and editedDevice the device that holds it (the device itself for its own list).
    struct LinkRequest {
        CDocVorn* document = nullptr;
        CModelObject* edited = nullptr;
        CFolder* editedDevice = nullptr;
        bool editMode = false;
        // Link type 0 button, 1 hard key, 2 device; -1 when nothing is preselected.
        int preselectedType = -1;
        CDocVorn::LinkTarget preselected;
    };
    // Link type 0: device, page and button; 1: device and hard key; 2: device (a device
    // folder or the system folder).
    struct LinkChoice {
        int linkType = -1;
        CFolder* device = nullptr;
        CFolderPage* page = nullptr;
        CWidgetButton* button = nullptr;
        CHardkey* hardkey = nullptr;
    };

    virtual ~CActionDialogs() = default;

    virtual bool RunBeep(Beep& beep) = 0;
    // seconds holds the value to show first and receives the entered delay.
    virtual bool RunDelay(double& seconds) = 0;
    virtual bool RunJump(const JumpRequest& request, JumpChoice& choice) = 0;
    virtual bool RunLink(const LinkRequest& request, LinkChoice& choice) = 0;
    // The IR code dialog, preloaded from action (an empty action for a new code). On OK the
    // action holds the code (type 2, its bytes) and name the entered name.
    virtual bool RunIRCode(CActionIRCode& action, std::string& name) = 0;
};

#pragma once

#include "ActionDialogs.h"
#include "TargetTree.h"

class CPrompt;

// The tree of the link dialog: the document's devices and the system folder, their pages with
// the buttons on them, and their programmable hard keys. A button, a hard key or a device
// other than the edited object can be linked to.
class CLinkTargetTree : public CTargetTree {
public:
    // Beside the common icons; the edited device has its common icon plus 10.
    enum Icon {
        IconButton = 6,
        IconCurrentButton = 7,
        IconHardkey = 8,
        IconCurrentHardkey = 9,
        IconSystemFolder = 10,
        IconCurrentDevice = 11,
        IconCurrentHiddenDevice = 12,
        IconCurrentTemplateDevice = 13,
        IconCurrentSystemFolder = 14
    };
    static constexpr const char* NoTargetMessage =
        "Please select a valid button or hard button or device.";

    // The line to select first is the request's target; without one, a new link starts at
    // the document's last link target.
    explicit CLinkTargetTree(const CActionDialogs::LinkRequest& request);

    // OK on a line: a device (or the system folder), a button or a hard key gives the link,
    // which the document also remembers as its last link target; any other line (pages, the
    // edited object) shows the message and answers false.
    bool Accept(const Path& selected, CPrompt& prompt, CActionDialogs::LinkChoice& choice) const;

private:
    CTargetTreeItem DeviceLine(CFolder& device, int index) const;
    CTargetTreeItem PageLine(CFolder& page, int index) const;
    Path TargetPath(int linkType, const CDocVorn::LinkTarget& target) const;
    bool Choose(const Path& selected, CActionDialogs::LinkChoice& choice) const;

    CDocVorn* m_pDocument = nullptr;         // not owned
    const CModelObject* m_pEdited = nullptr; // not owned
};

#pragma once

#include "ActionDialogs.h"
#include "TargetTree.h"

class CPrompt;

// The tree of the jump dialog: the document's devices with their pages and the system folder
// with its home pages. Only a page can be jumped to.
class CJumpTargetTree : public CTargetTree {
public:
    // Beside the common icons.
    enum Icon { IconSystemFolder = 7 };
    static constexpr const char* NoPageMessage =
        "Please select a page. Do not select a disabled page.";

    // The page to select first is the request's (the action's own page when editing);
    // without one, a new jump starts at the document's last jump target.
    explicit CJumpTargetTree(const CActionDialogs::JumpRequest& request);

    // OK on a line: a page gives its device and itself, which also becomes the document's
    // last jump target; any other line shows the message and answers false.
    bool Accept(const Path& selected, CPrompt& prompt, CActionDialogs::JumpChoice& choice) const;

private:
    CTargetTreeItem DeviceLine(CFolder& device, int index, const CFolder* currentPage) const;

    CDocVorn* m_pDocument = nullptr; // not owned
};

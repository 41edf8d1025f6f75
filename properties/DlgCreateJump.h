#pragma once

#include "ActionDialogs.h"
#include "DlgTargetTree.h"
#include "JumpTargetTree.h"

class CPrompt;

// The jump dialog: picks the page a jump goes to.
class CDlgCreateJump : public CDlgTargetTree {
    Q_OBJECT
public:
    CDlgCreateJump(const CActionDialogs::JumpRequest& request, CPrompt& prompt,
                   QWidget* parent = nullptr);

    // The chosen device and page after OK.
    const CActionDialogs::JumpChoice& GetChoice() const { return m_choice; }

protected:
    bool AcceptPath(const CTargetTree::Path& selected) override;

private:
    CJumpTargetTree m_logic;
    CPrompt& m_prompt;
    CActionDialogs::JumpChoice m_choice;
};

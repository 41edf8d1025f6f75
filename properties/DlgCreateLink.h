#pragma once

#include "ActionDialogs.h"
#include "DlgTargetTree.h"
#include "LinkTargetTree.h"

class CPrompt;

// The link dialog: picks the button, hard key or device a link runs.
class CDlgCreateLink : public CDlgTargetTree {
    Q_OBJECT
public:
    CDlgCreateLink(const CActionDialogs::LinkRequest& request, CPrompt& prompt,
                   QWidget* parent = nullptr);

    // The chosen link after OK.
    const CActionDialogs::LinkChoice& GetChoice() const { return m_choice; }

protected:
    bool AcceptPath(const CTargetTree::Path& selected) override;

private:
    CLinkTargetTree m_logic;
    CPrompt& m_prompt;
    CActionDialogs::LinkChoice m_choice;
};

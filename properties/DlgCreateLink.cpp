/*
 * Built like the jump dialog, but over CLinkTargetTree with link icons. OK leaves the dialog open
 * unless the logic accepts the path and fills m_choice.
 */
#include "DlgCreateLink.h"

#include "TargetTreeIcons.h"

CDlgCreateLink::CDlgCreateLink(const CActionDialogs::LinkRequest& request, CPrompt& prompt,
                               QWidget* parent)
    : CDlgTargetTree("Create Link", "&Link to a button, hard key or device:", parent),
      m_logic(request), m_prompt(prompt) {
    setObjectName("DlgCreateLink");
    Fill(m_logic, &CTargetTreeIcons::Link);
}

bool CDlgCreateLink::AcceptPath(const CTargetTree::Path& selected) {
    return m_logic.Accept(selected, m_prompt, m_choice);
}

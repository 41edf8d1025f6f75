/*
 * Puts CJumpTargetTree behind the shared target tree dialog: it supplies the lines and judges the
 * chosen path, filling m_choice when it accepts.
 */
#include "DlgCreateJump.h"

#include "TargetTreeIcons.h"

CDlgCreateJump::CDlgCreateJump(const CActionDialogs::JumpRequest& request, CPrompt& prompt,
                               QWidget* parent)
    : CDlgTargetTree("Create Jump", "&Jump to page:", parent), m_logic(request), m_prompt(prompt) {
    setObjectName("DlgCreateJump");
    Fill(m_logic, &CTargetTreeIcons::Jump);
}

bool CDlgCreateJump::AcceptPath(const CTargetTree::Path& selected) {
    return m_logic.Accept(selected, m_prompt, m_choice);
}

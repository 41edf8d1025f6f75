/*
 * Opens each action dialog modally on the stack and copies its result back only when the dialog is
 * accepted; the IR code dialog is the function that was handed in.
 */
#include "ActionDialogsVorn.h"

#include "DelayDialogLogic.h"
#include "DlgAddBeep.h"
#include "DlgAddDelay.h"
#include "DlgCreateJump.h"
#include "DlgCreateLink.h"

CActionDialogsVorn::CActionDialogsVorn(QWidget* parent, CPrompt& prompt, CRegistry* registry)
    : m_parent(parent), m_prompt(prompt), m_registry(registry) {}

bool CActionDialogsVorn::RunBeep(Beep& beep) {
    CDlgAddBeep dialog(beep, m_prompt, m_parent);
    // Cancelling leaves the caller's beep as it was.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    beep = dialog.GetBeep();
    return true;
}

bool CActionDialogsVorn::RunDelay(double& seconds) {
    // The remembered delay is read from the registry each time this dialog opens.
    CDlgAddDelay dialog(CDelayDialogLogic::ReadRemembered(m_registry), seconds, m_prompt, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    seconds = dialog.GetSeconds();
    return true;
}

bool CActionDialogsVorn::RunJump(const JumpRequest& request, JumpChoice& choice) {
    CDlgCreateJump dialog(request, m_prompt, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // As with the other dialogs, the choice is written only on acceptance.
    choice = dialog.GetChoice();
    return true;
}

bool CActionDialogsVorn::RunLink(const LinkRequest& request, LinkChoice& choice) {
    CDlgCreateLink dialog(request, m_prompt, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.GetChoice();
    return true;
}

bool CActionDialogsVorn::RunIRCode(CActionIRCode& action, std::string& name) {
    // Without a handler the answer is false and the action is left unchanged.
    return m_irCodeDialog && m_irCodeDialog(action, name);
}

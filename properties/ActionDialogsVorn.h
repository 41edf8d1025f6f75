#pragma once

#include "ActionDialogs.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class CPrompt;
class CRegistry;

// The editor's action dialogs: modal windows over the given parent, their messages through
// the prompt, the remembered delay from the settings. The IR code dialog is handed in.
class CActionDialogsVorn : public CActionDialogs {
public:
    using IRCodeDialog = std::function<bool(CActionIRCode& action, std::string& name)>;

    // registry may be null (the remembered delay is then 0.5 seconds).
    CActionDialogsVorn(QWidget* parent, CPrompt& prompt, CRegistry* registry);

    // The IR code dialog; without one RunIRCode answers false.
    void SetIRCodeDialog(IRCodeDialog dialog) { m_irCodeDialog = std::move(dialog); }

    bool RunBeep(Beep& beep) override;
    // A delay out of 0.1 to 32.0 seconds (0 for a new delay) opens on the remembered one.
    bool RunDelay(double& seconds) override;
    bool RunJump(const JumpRequest& request, JumpChoice& choice) override;
    bool RunLink(const LinkRequest& request, LinkChoice& choice) override;
    bool RunIRCode(CActionIRCode& action, std::string& name) override;

private:
    QPointer<QWidget> m_parent;
    CPrompt& m_prompt;
    CRegistry* m_registry; // not owned
    IRCodeDialog m_irCodeDialog;
};

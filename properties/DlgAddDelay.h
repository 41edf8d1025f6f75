#pragma once

#include "DelayDialogLogic.h"

#include <QDialog>

class CPrompt;
class QLineEdit;

// The delay dialog: one field, the delay in seconds.
class CDlgAddDelay : public QDialog {
    Q_OBJECT
public:
    // rememberedText is the remembered delay's setting text; seconds the delay shown first.
    CDlgAddDelay(const std::string& rememberedText, double seconds, CPrompt& prompt,
                 QWidget* parent = nullptr);

    // The entered delay after OK.
    double GetSeconds() const { return m_logic.GetSeconds(); }

private:
    void OnOk();

    CDelayDialogLogic m_logic;
    CPrompt& m_prompt;
    QLineEdit* m_edit = nullptr;
};

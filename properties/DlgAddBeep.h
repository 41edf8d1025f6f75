/*
 * The beep dialog's widgets only show and collect what CBeepDialogLogic holds. GetBeep reads the
 * logic, so it answers the entered beep once OK was accepted.
 */
#pragma once

#include "ActionDialogs.h"
#include "BeepDialogLogic.h"

#include <QDialog>

class CPrompt;
class QLabel;
class QLineEdit;
class QSlider;

// The beep dialog: frequency (slider and field), volume (slider) and duration (field).
class CDlgAddBeep : public QDialog {
    Q_OBJECT
public:
    CDlgAddBeep(const CActionDialogs::Beep& beep, CPrompt& prompt, QWidget* parent = nullptr);

    // The entered beep after OK.
    const CActionDialogs::Beep& GetBeep() const { return m_logic.GetBeep(); }

private:
    QSlider* MakeSlider(const char* name, int minimum, int maximum, int step);
    void OnFrequencySlider(int position);
    void OnFrequencyEdited(const QString& text);
    void OnVolumeSlider(int position);
    void OnOk();
    void ShowFields();

    CBeepDialogLogic m_logic;
    // Held by reference, so the prompt must outlive the dialog; it is handed to the logic's Accept
    // on OK.
    CPrompt& m_prompt;
    QSlider* m_frequencySlider = nullptr;
    QLineEdit* m_frequencyEdit = nullptr;
    QSlider* m_volumeSlider = nullptr;
    QLabel* m_volumeLabel = nullptr;
    QLineEdit* m_durationEdit = nullptr;
};

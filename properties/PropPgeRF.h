#pragma once

#include "PropertyPage.h"
#include "RFLogic.h"

class QDial;
class QLabel;
class QRadioButton;

// The RF page of the properties sheet (its tab "RF"): IR or RF for the selected device, and
// two knobs for the RF extender's channel and id. It shows the state of CRFLogic and
// forwards input to it. After every change it asks the sheet to refresh the RF page
// (refreshRequested with code 10).
class CPropPgeRF : public CPropertyPage {
    Q_OBJECT
public:
    static constexpr int RefreshCode = 10;

    explicit CPropPgeRF(QWidget* parent = nullptr);

    void ShowTarget(const CPropertyTarget& target) override;
    void UpdatePage() override;

    CRFLogic& Logic() { return m_logic; }

private:
    QDial* AddDial(const char* name, int maximum, const QString& tip);
    void OnModeClicked();
    void OnKnobTurned();
    void Done(bool changed);

    CRFLogic m_logic;
    QRadioButton* m_ir = nullptr;
    QRadioButton* m_rf = nullptr;
    QDial* m_channel = nullptr;
    QDial* m_extender = nullptr;
    QLabel* m_channelValue = nullptr;
    QLabel* m_extenderValue = nullptr;
};

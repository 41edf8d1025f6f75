#pragma once

#include "DeviceSettingsLogic.h"
#include "PropertyPage.h"

class QCheckBox;
class QLabel;

// The device settings page of the properties sheet (its tab "Settings"): whether a device is
// hidden in the device overview and whether it is a template on the remote. It shows the
// state of CDeviceSettingsLogic and forwards the clicks to it; for the system folder it
// says there is nothing to set.
class CPropPgeDeviceSettings : public CPropertyPage {
    Q_OBJECT
public:
    explicit CPropPgeDeviceSettings(QWidget* parent = nullptr);

    void ShowTarget(const CPropertyTarget& target) override;
    void UpdatePage() override;

    CDeviceSettingsLogic& Logic() { return m_logic; }

signals:
    void changed();

private:
    void OnHideToggled(bool checked);
    void OnTemplateToggled(bool checked);

    CDeviceSettingsLogic m_logic;
    bool m_systemFolder = false;
    QCheckBox* m_hide = nullptr;
    QCheckBox* m_template = nullptr;
    QLabel* m_noSettings = nullptr;
};

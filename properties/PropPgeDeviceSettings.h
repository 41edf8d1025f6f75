#pragma once

#include "DeviceSettingsLogic.h"
#include "PropertyPage.h"

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

// The device settings page of the properties sheet (its tab "Settings"): whether a device is
// hidden in the device overview and whether it is a template on the remote. It shows the
// state of CDeviceSettingsLogic and forwards the clicks to it; for the system folder it
// says there is nothing to set. "Code Set..." chooses the device's type of device, brand and
// code set in the IR code database (shown once a chooser is given).
class CPropPgeDeviceSettings : public CPropertyPage {
    Q_OBJECT
public:
    explicit CPropPgeDeviceSettings(QWidget* parent = nullptr);

    void ShowTarget(const CPropertyTarget& target) override;
    void UpdatePage() override;

    CDeviceSettingsLogic& Logic() { return m_logic; }

    // Runs the IR code database's device settings dialog on the stored ids and answers the
    // chosen ones; nothing for Cancel.
    using CodeSetChooser =
        std::function<std::optional<CExtendedData>(QWidget*, const CExtendedData&)>;
    void SetCodeSetChooser(CodeSetChooser chooser);

signals:
    void changed();

private:
    void OnHideToggled(bool checked);
    void OnTemplateToggled(bool checked);
    void OnCodeSet();

    CDeviceSettingsLogic m_logic;
    bool m_systemFolder = false;
    QCheckBox* m_hide = nullptr;
    QCheckBox* m_template = nullptr;
    QLabel* m_noSettings = nullptr;
    QPushButton* m_codeSet = nullptr;
    CodeSetChooser m_chooser;
};

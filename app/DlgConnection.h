#pragma once

#include "ConnectionChoice.h"
#include "ConnectionSetting.h"

#include <QDialog>

class CComPort;
class CPrompt;
class CRegistry;
class QComboBox;
class QLabel;

// The choice of the serial port the remote is on: one entry "COM<n>" per port found (the
// machine's ports, then the extra device paths of the settings), or the single entry "No
// ports found". The stored port is selected on opening; OK stores the selected one. Any other
// device path may be typed in (a "/dev/serial/by-id/..." name, the virtual remote's
// pseudo-terminal): OK checks it, says what is wrong and stays, or stores it as the
// preferences do.
class CDlgConnection : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* Title = "Connection";

    // ports must outlive the dialog; registry may be null (nothing is stored then). Without a
    // prompt a wrong typed port is only named below the field.
    CDlgConnection(const CComPort& ports, const CRegistry* registry, QWidget* parent = nullptr,
                   CPrompt* prompt = nullptr);

    // The machine's ports; true when the user chose OK.
    static bool Run(QWidget* parent, const CRegistry* registry);

public slots:
    void accept() override;

private:
    void ShowDevice(int index);
    // The typed device path, or empty when an entry is chosen.
    std::string TypedPath() const;
    bool AcceptTyped(const std::string& path);

    const CComPort& m_ports;
    const CRegistry* m_registry;
    CPrompt* m_prompt;
    CConnectionSetting m_setting;
    CConnectionChoice m_choice;
    QComboBox* m_combo;
    QLabel* m_device;
    QLabel* m_problem;
};

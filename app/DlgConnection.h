#pragma once

#include "ConnectionChoice.h"
#include "ConnectionSetting.h"

#include <QDialog>

class CComPort;
class CRegistry;
class QComboBox;
class QLabel;

// The choice of the serial port the remote is on: one entry "COM<n>" per port found (the
// machine's ports, then the extra device paths of the settings), or the single entry "No
// ports found". The stored port is selected on opening; OK stores the selected one.
class CDlgConnection : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* Title = "Connection";

    // ports must outlive the dialog; registry may be null (nothing is stored then).
    CDlgConnection(const CComPort& ports, const CRegistry* registry, QWidget* parent = nullptr);

    // The machine's ports; true when the user chose OK.
    static bool Run(QWidget* parent, const CRegistry* registry);

public slots:
    void accept() override;

private:
    void ShowDevice(int index);

    const CComPort& m_ports;
    CConnectionSetting m_setting;
    CConnectionChoice m_choice;
    QComboBox* m_combo;
    QLabel* m_device;
};

#pragma once

#include "ComPort.h"
#include "ConnectionSetting.h"
#include "InstallerLayout.h"
#include "InstallerState.h"

#include <QDialog>
#include <chrono>
#include <memory>

class CInstallerJob;
class CPortSource;
class CPrompt;
class CRegistry;
class CRelayPrompt;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The installer's window: the configuration it carries with the distributor's texts, the
// choice of the serial port (the ports found and the "Extra Ports" of the settings, the port
// chosen in the editor first), and the download with its progress. Every question and
// message goes through the prompt; the window stays usable while the download runs and
// after it failed.
class CInstallerWindow : public QDialog {
    Q_OBJECT

public:
    // layout, prompt and source must outlive the window; registry may be null (no extra
    // ports, no chosen port).
    CInstallerWindow(const CInstallerLayout& layout, CPrompt& prompt, const CPortSource& source,
                     const CRegistry* registry, QWidget* parent = nullptr);
    ~CInstallerWindow() override;

    void SetSettle(std::chrono::milliseconds settle);
    CInstallerState::Phase GetPhase() const { return m_phase; }

public slots:
    void reject() override;

private:
    void Build();
    QWidget* BuildHeader();
    void RefreshPorts();
    void ShowDevice();
    void Download();
    void CancelDownload();
    void OnProgress(int value, const QString& text);
    void OnEnded(bool ok, bool cancelled);
    void SetPhase(CInstallerState::Phase phase);
    bool HasPort() const;
    std::string SelectedDevice() const;

    const CInstallerLayout& m_layout;
    CPrompt& m_prompt;
    CComPort m_ports;
    CConnectionSetting m_setting;
    CRelayPrompt* m_relay;
    CInstallerJob* m_job;
    CInstallerState::Phase m_phase = CInstallerState::Phase::Idle;
    std::string m_reason;
    QComboBox* m_port = nullptr;
    QLabel* m_device = nullptr;
    QPushButton* m_refresh = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_download = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_close = nullptr;
};

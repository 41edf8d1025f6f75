#pragma once

#include "InstallerLayout.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>

class CCliSession;
class CDeviceConnection;
class CProgressController;
class CPrompt;

// The installer's download as a background job for a window: the carried device binary goes
// into the remote on a device path with the editor's download sequence (the remote
// identified, the binary sent, the remote's clock set), followed through the progress
// controller. The job's messages go to the prompt, from the worker's thread.
//
// A cancelled worker may still be ending when the job has been cancelled; the job keeps what
// the worker uses until then and only reports Ended once it is gone, so that the next
// download never runs beside it.
class CInstallerJob : public QObject {
    Q_OBJECT

public:
    CInstallerJob(const CInstallerLayout& layout, CPrompt& prompt, QObject* parent = nullptr);
    ~CInstallerJob() override;
    CInstallerJob(const CInstallerJob&) = delete;
    CInstallerJob& operator=(const CInstallerJob&) = delete;

    // How long the remote needs to restart after the download before it takes the clock.
    void SetSettle(std::chrono::milliseconds settle) { m_settle = settle; }
    std::chrono::milliseconds GetSettle() const { return m_settle; }

    // False when the job could not start; the reason went to the prompt.
    bool Start(const std::string& devicePath);
    // Stops a running download at once; Ended follows when its worker is gone.
    void Cancel();
    // From Start until Ended.
    bool IsBusy() const { return m_busy; }

signals:
    void ProgressChanged(int value, const QString& text);
    void Ended(bool ok, bool cancelled);

private:
    void OnFinished(bool ok);
    void CheckWorkerGone();
    void Release();

    const CInstallerLayout& m_layout;
    CPrompt& m_prompt;
    std::chrono::milliseconds m_settle;
    std::ostringstream m_err;
    std::unique_ptr<CCliSession> m_session;
    std::unique_ptr<CDeviceConnection> m_connection;
    CProgressController* m_controller = nullptr;
    QTimer m_workerWatch;
    bool m_busy = false;
    bool m_ok = false;
    bool m_cancelled = false;
};

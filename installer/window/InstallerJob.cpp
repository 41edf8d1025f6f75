/*
 * Runs one download at a time. Start builds the session, the connection on it, the download worker
 * and a progress controller; the controller's Finished leads to OnFinished, which records the
 * result and drops the controller. Ended is emitted only once every worker thread has ended,
 * checked at once and then every 50 ms by m_workerWatch. Release frees the connection before the
 * session it was built on, and the destructor cancels and pumps events until all workers are gone.
 */
#include "InstallerJob.h"

#include "CliSession.h"
#include "DeviceConnection.h"
#include "ProductRecord.h"
#include "ProgressController.h"
#include "ThreadDownload.h"
#include "WorkerThread.h"

#include <QCoreApplication>

CInstallerJob::CInstallerJob(const CInstallerLayout& layout, CPrompt& prompt, QObject* parent)
    : QObject(parent), m_layout(layout), m_prompt(prompt),
      m_settle(CDeviceConnection::Options().settle) {
    m_workerWatch.setInterval(50);
    connect(&m_workerWatch, &QTimer::timeout, this, &CInstallerJob::CheckWorkerGone);
}

// The worker uses the session and the connection: they stay until it has ended. A worker
// waiting for its message to be shown is answered meanwhile.
CInstallerJob::~CInstallerJob() {
    // Whoever listens is going away with the job.
    disconnect(this, nullptr, nullptr, nullptr);
    Cancel();
    // Waits in 20 ms steps for all workers, not only this job's.
    while (!CWorkerThread::WaitForAllWorkers(std::chrono::milliseconds(20)))
        QCoreApplication::processEvents();
}

bool CInstallerJob::Start(const std::string& devicePath) {
    if (m_busy)
        return false;
    // Clears the previous run's messages so that a failed session reports only its own.
    m_err.str({});
    m_session = std::make_unique<CCliSession>(m_err, &m_prompt);
    if (!m_session->IsValid()) {
        m_prompt.Tell(m_err.str(), "", CPrompt::Icon::Stop);
        Release();
        return false;
    }
    CDeviceConnection::Options options;
    options.port = devicePath;
    options.settle = m_settle;
    m_connection = std::make_unique<CDeviceConnection>(*m_session, options);
    auto worker = std::make_unique<CThreadDownload>(
        m_session->App(), m_layout.deviceBinary, CProductRecord::ZT4700().modelName,
        m_connection->Communicator(), CTransferTiming{m_settle, {}});
    m_controller =
        new CProgressController(CProgressType::PROG_DOWNLOAD, &m_connection->Link(), this);
    connect(m_controller, &CProgressController::ProgressChanged, this,
            &CInstallerJob::ProgressChanged);
    connect(m_controller, &CProgressController::Finished, this, &CInstallerJob::OnFinished);
    m_busy = true;
    m_ok = false;
    m_cancelled = false;
    // A controller that did not start will never finish, so everything built for the run is undone
    // here and the job is idle again.
    if (!m_controller->Start(std::move(worker))) {
        m_busy = false;
        delete m_controller;
        m_controller = nullptr;
        Release();
        m_prompt.Tell(CCommunicatorVorn::DownloadFailedText, "", CPrompt::Icon::Warning);
        return false;
    }
    return true;
}

void CInstallerJob::Cancel() {
    // Only a refused cancel leaves the job uncancelled.
    if (m_controller && m_controller->IsRunning())
        m_cancelled = m_controller->Cancel() != CProgressController::CancelOutcome::Refused;
}

void CInstallerJob::OnFinished(bool ok) {
    // A cancelled run is never reported ok, even when the worker ended well.
    m_ok = ok && !m_cancelled;
    // The signal comes from the controller's own timer.
    m_controller->deleteLater();
    m_controller = nullptr;
    // When the workers are already gone, Ended is emitted here and m_busy is cleared, so the timer
    // is not started.
    CheckWorkerGone();
    if (m_busy)
        m_workerWatch.start();
}

void CInstallerJob::CheckWorkerGone() {
    if (!CWorkerThread::WaitForAllWorkers(std::chrono::milliseconds(0)))
        return;
    m_workerWatch.stop();
    Release();
    m_busy = false;
    emit Ended(m_ok, m_cancelled);
}

void CInstallerJob::Release() {
    m_connection.reset();
    m_session.reset();
}

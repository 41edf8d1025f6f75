#include "RemoteConnection.h"

#include "AppContext.h"
#include "ComPort.h"
#include "ConnectionSetting.h"
#include "SystemPortSource.h"
#include "WorkerThread.h"

#include <chrono>

namespace {

// How long the end waits for a cancelled job to leave the link before it gives up.
constexpr int EndWaitSteps = 100;
constexpr std::chrono::milliseconds EndWaitStep(100);

} // namespace

CRemoteConnection::CRemoteConnection(CAppContext& app, std::unique_ptr<CPortSource> source,
                                     CSerialDeviceLink::Options options)
    : m_app(app), m_source(source ? std::move(source) : std::make_unique<CSystemPortSource>()),
      m_link([this](int port) { return DevicePath(port); }, std::move(options)),
      m_communicator(
          m_link, app.GetPrompt(), app.GetTraceLog(), [this] { return Port(); }, m_remote) {
    m_communicator.SetMissingPort([this] { return MissingPort(); });
    Refresh();
}

CRemoteConnection::~CRemoteConnection() {
    // A cancel that comes between two calls of the worker is not kept: ask again until the
    // worker has left.
    for (int step = 0; step < EndWaitSteps && !CWorkerThread::WaitForAllWorkers(EndWaitStep);
         ++step)
        m_link.Cancel();
}

void CRemoteConnection::Refresh() {
    auto ports = std::make_unique<CComPort>(*m_source, m_app.GetRegistry());
    const CConnectionSetting setting(m_app.GetRegistry());
    m_port = setting.GetPort(*ports);
    std::string missing = m_port < 1 ? setting.GetMissingDevice(*ports) : std::string();
    if (m_port < 1)
        m_remote.Forget();
    const std::lock_guard lock(m_portsMutex);
    m_ports = std::move(ports);
    m_missing = std::move(missing);
}

std::string CRemoteConnection::MissingPort() const {
    const std::lock_guard lock(m_portsMutex);
    return m_missing;
}

std::string CRemoteConnection::DevicePath(int port) const {
    const std::lock_guard lock(m_portsMutex);
    return m_ports ? m_ports->GetDevicePath(port) : std::string();
}

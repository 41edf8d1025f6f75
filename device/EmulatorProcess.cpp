/*
 * Owns at most one emulator process. Start ends any earlier process and then launches a fresh
 * QProcess. Terminate asks the process to end, kills it after a timeout and drops it; the
 * destructor does the same.
 */
#include "EmulatorProcess.h"

#include <QProcess>
#include <QStringList>

namespace {

constexpr int StartTimeoutMs = 5000;
// A polite end first; an emulator that does not react is killed.
constexpr int EndTimeoutMs = 2000;

} // namespace

CEmulatorProcess::CEmulatorProcess() = default;

CEmulatorProcess::~CEmulatorProcess() {
    Terminate();
}

bool CEmulatorProcess::Start(const std::string& program,
                             const std::vector<std::string>& arguments) {
    Terminate();
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(QString::fromStdString(program));
    m_process->setArguments(list);
    m_process->start();
    // Waits up to five seconds for the start. A process that did not start is dropped, so
    // IsRunning reports false.
    if (m_process->waitForStarted(StartTimeoutMs))
        return true;
    m_process.reset();
    return false;
}

bool CEmulatorProcess::IsRunning() const {
    return m_process && m_process->state() != QProcess::NotRunning;
}

void CEmulatorProcess::Terminate() {
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        // Allows up to two seconds for a polite exit, then up to two more after the kill.
        if (!m_process->waitForFinished(EndTimeoutMs)) {
            m_process->kill();
            m_process->waitForFinished(EndTimeoutMs);
        }
    }
    m_process.reset();
}

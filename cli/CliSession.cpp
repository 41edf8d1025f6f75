#include "CliSession.h"

#include "AppPaths.h"
#include "ProgramName.h"
#include "Registry.h"
#include "TraceLogStart.h"
#include "Version.h"

#include <QDir>
#include <QFile>

namespace {

constexpr const char* HomeVariable = "TESSARO_HOME";

} // namespace

CCliSession::CCliSession(std::ostream& err, CPrompt* prompt)
    : m_private(QDir::tempPath() + "/tessaro-cli-XXXXXX"), m_prompt(err),
      m_app(prompt ? *prompt : m_prompt, &m_log, m_io) {
    // The program's trace log lies in the user's application folder, also when the commands
    // work in a private one; the reasons of a failure are collected whatever its threshold.
    m_log.SetErrorListener([this](const std::string& message) {
        // A reason is shown as a line of its own: the line break some end with is dropped.
        const std::size_t end = message.find_last_not_of(" \t\r\n");
        if (end == std::string::npos)
            return;
        std::lock_guard lock(m_errorsMutex);
        m_errors.push_back(message.substr(0, end + 1));
    });
    CTraceLogStart::Open(m_log, CProgramName::Get(), CRegistry(TESSARO_PRODUCT_VERSION));
    if (!m_private.isValid()) {
        err << CProgramName::Get()
            << ": cannot create a temporary folder: " << m_private.errorString().toStdString()
            << "\n";
        return;
    }
    m_valid = true;
    if (qEnvironmentVariableIsEmpty(HomeVariable)) {
        QDir(m_private.path()).mkpath("home");
        qputenv(HomeVariable, QFile::encodeName(m_private.filePath("home")));
        m_setHome = true;
    }
}

CCliSession::~CCliSession() {
    m_log.Close();
    m_log.SetErrorListener(nullptr);
    if (m_setHome)
        qunsetenv(HomeVariable);
}

std::string CCliSession::ScratchFolder(const std::string& name) const {
    const std::string folder = m_private.filePath(QString::fromStdString(name)).toStdString();
    CAppPaths::CleanUpDir(folder);
    return folder;
}

std::vector<std::string> CCliSession::LoggedErrors() const {
    std::lock_guard lock(m_errorsMutex);
    return m_errors;
}

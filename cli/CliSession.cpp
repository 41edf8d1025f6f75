#include "CliSession.h"

#include "AppPaths.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

constexpr const char* HomeVariable = "TESSARO_HOME";
constexpr const char* ErrorMark = " - ERROR: ";

} // namespace

CCliSession::CCliSession(std::ostream& err)
    : m_private(QDir::tempPath() + "/tessaro-cli-XXXXXX"), m_prompt(err),
      m_app(m_prompt, &m_log, m_io) {
    if (!m_private.isValid()) {
        err << "tessaro-cli: cannot create a temporary folder: "
            << m_private.errorString().toStdString() << "\n";
        return;
    }
    m_valid = true;
    if (qEnvironmentVariableIsEmpty(HomeVariable)) {
        QDir(m_private.path()).mkpath("home");
        qputenv(HomeVariable, QFile::encodeName(m_private.filePath("home")));
        m_setHome = true;
    }
    // Only errors: they tell why a file could not be read.
    m_log.Open(m_private.filePath("trace.log").toStdString());
    m_log.SetThreshold(CTraceLog::Error);
}

CCliSession::~CCliSession() {
    m_log.Close();
    if (m_setHome)
        qunsetenv(HomeVariable);
}

std::string CCliSession::ScratchFolder(const std::string& name) const {
    const std::string folder = m_private.filePath(QString::fromStdString(name)).toStdString();
    CAppPaths::CleanUpDir(folder);
    return folder;
}

std::vector<std::string> CCliSession::LoggedErrors() const {
    std::vector<std::string> errors;
    QFile file(QString::fromStdString(m_log.GetPath()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return errors;
    const QString mark = QString::fromLatin1(ErrorMark);
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        const qsizetype at = line.indexOf(mark);
        const QString reason = at >= 0 ? line.mid(at + mark.size()) : QString();
        if (!reason.trimmed().isEmpty())
            errors.push_back(reason.toStdString());
    }
    return errors;
}

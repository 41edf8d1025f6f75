/*
 * Opens and closes one Qt ODBC connection under a name that belongs to the instance. OpenDatabase
 * parses the connect string, checks that the data source's database file exists, and takes user
 * and password from the settings where the string names none. Every failure goes through Fail,
 * which logs the reason with the password masked, closes whatever was set up and tells the user
 * once. CloseDatabase forgets the password and unregisters the connection; it may be called at any
 * time, and the destructor calls it.
 */
#include "CeDatabase.h"

#include "ConnectString.h"
#include "DatabaseLogin.h"
#include "OdbcIniFile.h"
#include "Prompt.h"
#include "TraceLog.h"

#include <QFileInfo>
#include <QSqlError>
#include <atomic>

namespace {

// The driver's message with every occurrence of the password blanked out.
std::string WithoutSecret(std::string text, const std::string& secret) {
    if (secret.empty())
        return text;
    const std::string mask = "***";
    // Searching resumes just past the inserted mask, so a mask is never matched again: secret "ab"
    // in "xabyab" gives "x***y***".
    for (auto at = text.find(secret); at != std::string::npos;
         at = text.find(secret, at + mask.size()))
        text.replace(at, secret.size(), mask);
    return text;
}

} // namespace

QString CCeDatabase::NewConnectionName() {
    // Atomic, so connections named on several threads still get distinct numbers; the first name
    // is "tessaro-database-1".
    static std::atomic<unsigned> counter{0};
    return QStringLiteral("tessaro-database-%1").arg(++counter);
}

CCeDatabase::CCeDatabase(CPrompt& prompt, const CRegistry* settings, CTraceLog* log)
    : m_prompt(prompt), m_settings(settings), m_log(log), m_connectionName(NewConnectionName()) {}

CCeDatabase::~CCeDatabase() {
    CloseDatabase();
}

void CCeDatabase::Trace(const std::string& message) const {
    if (m_log)
        m_log->Write(CTraceLog::Routine, message);
}

bool CCeDatabase::Fail(const std::string& reason) {
    if (m_log)
        m_log->WriteError("CCeDatabase::OpenDatabase: " + WithoutSecret(reason, m_password));
    // Closing comes after the log line because closing clears the password that the masking needs.
    CloseDatabase();
    m_prompt.Tell(OpenFailedMessage, {}, CPrompt::Icon::Warning);
    return false;
}

bool CCeDatabase::OpenDatabase(const std::string& connect) {
    Trace("CCeDatabase::OpenDatabase");
    CloseDatabase();
    m_connect = connect;
    CConnectString parts;
    std::string error;
    if (!parts.Parse(connect, error))
        return Fail(error);
    SetDSN(parts.GetDSN());
    if (m_dsn.empty())
        return Fail("the connect string names no data source (DSN)");
    if (!IsDBOnDisk())
        return Fail(m_dsn + ": the database file " + ReadDSNDatabaseFile() + " does not exist");

    const CDatabaseLogin login = CDatabaseLogin::FromSettings(m_settings);
    // The password is kept before the driver is touched, so any driver message that Fail logs from
    // here on can be masked.
    m_password = parts.Get("PWD").value_or(login.password);
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_connectionName);
    if (!m_database.isValid())
        return Fail("Qt's ODBC driver (libqt6sql6-odbc) is not installed");
    m_database.setDatabaseName(QString::fromStdString(m_dsn));
    m_database.setUserName(QString::fromStdString(parts.Get("UID").value_or(login.user)));
    m_database.setPassword(QString::fromStdString(m_password));
    if (!m_database.open())
        return Fail(m_dsn + ": " + m_database.lastError().text().toStdString());
    m_open = true;
    Trace("CCeDatabase::OpenDatabase: opened " + m_dsn);
    return true;
}

void CCeDatabase::CloseDatabase() {
    m_open = false;
    m_password.clear();
    // A connection whose driver did not load is registered all the same.
    if (!m_database.isValid() && !QSqlDatabase::contains(m_connectionName))
        return;
    Trace("CCeDatabase::CloseDatabase");
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase* CCeDatabase::GetDatabase() {
    return m_open ? &m_database : nullptr;
}

std::string CCeDatabase::ReadDSNDatabaseFile() const {
    COdbcIniFile file;
    std::string error;
    if (!file.Load(COdbcIniFile::UserFilePath(), error))
        return {};
    return file.GetDatabaseFile(m_dsn);
}

bool CCeDatabase::IsDBOnDisk() const {
    const std::string path = ReadDSNDatabaseFile();
    // A data source without a file entry passes, and so does one whose user data-source file
    // cannot be read, since both give an empty path; opening then reports any problem.
    return path.empty() || QFileInfo(QString::fromStdString(path)).isFile();
}

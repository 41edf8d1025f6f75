/*
 * Opens a SQLite file through Qt's QODBC driver under a connection name unique to this object, and
 * closes it on request or on destruction. Open first closes any earlier connection. It then checks
 * the driver, the path's characters and the file's existence before it builds the connect string.
 */
#include "SqliteFile.h"

#include "CeDatabase.h"
#include "DataSourceSetup.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>

CSqliteFile::CSqliteFile() : m_connectionName(CCeDatabase::NewConnectionName()) {}

CSqliteFile::~CSqliteFile() {
    Close();
}

bool CSqliteFile::HasDatabaseHeader(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // SQLite 3 files start with these 16 bytes, the text plus its trailing NUL, so the length is
    // given explicitly. A file that cannot be opened or is shorter gives false.
    static const QByteArray header("SQLite format 3\0", 16);
    return file.open(QIODevice::ReadOnly) && file.read(header.size()) == header;
}

bool CSqliteFile::Open(const std::string& path, bool create, std::string& error) {
    Close();
    const std::string driver = CDataSourceSetup::FindSqliteDriver();
    // An empty driver name means FindSqliteDriver found no SQLite ODBC driver.
    if (driver.empty()) {
        error = "the SQLite3 ODBC driver (package libsqliteodbc) is missing";
        return false;
    }
    // The path goes into a driver connect string.
    if (path.find_first_of(";{}\n\r") != std::string::npos) {
        error = "the path " + path + " holds a character a connect string cannot carry";
        return false;
    }
    // Only when create is false must the file already exist; otherwise the driver is left to
    // create it.
    if (!create && !QFileInfo(QString::fromStdString(path)).isFile()) {
        error = path + " does not exist";
        return false;
    }
    // The connection name is unique to each object, so several open files never share a Qt
    // connection.
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_connectionName);
    m_database.setDatabaseName(
        QString::fromStdString("DRIVER=" + driver + ";Database=" + path + ";Timeout=1000"));
    if (!m_database.open()) {
        error = path + ": " + m_database.lastError().text().toStdString();
        // Close removes the failed connection, so a later Open starts fresh.
        Close();
        return false;
    }
    return true;
}

void CSqliteFile::Close() {
    // Returns early when nothing was added, so Close before Open or twice in a row does nothing.
    if (!m_database.isValid() && !QSqlDatabase::contains(m_connectionName))
        return;
    m_database.close();
    // The handle is dropped before removeDatabase, because Qt warns when a connection being
    // removed is still referenced.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

#pragma once

#include <QSqlDatabase>
#include <QString>
#include <string>

// A database file of the embedded engine opened by its path through the SQLite3 ODBC driver,
// with no data source: the staging copy an import unpacked, the fresh file an export fills.
class CSqliteFile {
public:
    CSqliteFile();
    ~CSqliteFile();
    CSqliteFile(const CSqliteFile&) = delete;
    CSqliteFile& operator=(const CSqliteFile&) = delete;

    // Opens (or, when create, makes) the file; false with the reason.
    bool Open(const std::string& path, bool create, std::string& error);
    void Close();
    QSqlDatabase& Database() { return m_database; }

    // Whether the file begins as a database file of the embedded engine does.
    static bool HasDatabaseHeader(const std::string& path);

private:
    const QString m_connectionName;
    QSqlDatabase m_database;
};

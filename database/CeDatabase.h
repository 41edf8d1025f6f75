#pragma once

#include <QSqlDatabase>
#include <string>

class CPrompt;
class CRegistry;
class CTraceLog;

// One data source of the editor (the IR code database, the gallery, the gallery import): a
// Qt SQL connection through the ODBC driver, opened by an ODBC connect string such as
// "ODBC;DSN=QM140DAT". The driver manager finds the data source in the user data-source file
// ($ODBCINI, default ~/.odbc.ini). Qt's ODBC driver on unixODBC takes the bare data source
// name with user and password set on the connection, so the connect string is taken apart;
// user and password it does not name come from the settings (CDatabaseLogin).
//
// Needs a Qt application object: the ODBC driver is a plugin, loaded only under one.
// A connection belongs to the thread that opened it; each instance has a connection name of
// its own, so several may be open at once.
class CCeDatabase {
public:
    static constexpr const char* OpenFailedMessage = "Could not open the database.";

    // The prompt shows the failure to open; settings and log may be null.
    explicit CCeDatabase(CPrompt& prompt, const CRegistry* settings = nullptr,
                         CTraceLog* log = nullptr);
    ~CCeDatabase();
    CCeDatabase(const CCeDatabase&) = delete;
    CCeDatabase& operator=(const CCeDatabase&) = delete;

    // Closes a connection already held, takes the data source name from the connect string
    // and opens the data source when its database file is on the disk. On failure shows
    // "Could not open the database." once and answers false.
    bool OpenDatabase(const std::string& connect);
    void CloseDatabase();
    // The open connection, or null.
    QSqlDatabase* GetDatabase();
    bool IsOpen() const { return m_open; }

    // What a second connection to the same data source (on another thread) opens with: the
    // connect string of the last open, and the settings that give user and password.
    const std::string& GetConnectString() const { return m_connect; }
    const CRegistry* GetSettings() const { return m_settings; }

    const std::string& GetDSN() const { return m_dsn; }
    void SetDSN(const std::string& dsn) { m_dsn = dsn; }
    // The database file the data source names ("Database", else "DBQ") in the user
    // data-source file; empty when it names none (a server) or is not defined there.
    std::string ReadDSNDatabaseFile() const;
    // Whether the data source's database file exists; a data source without a file entry
    // passes.
    bool IsDBOnDisk() const;

    const QString& GetConnectionName() const { return m_connectionName; }
    // A Qt connection name no other connection of this process has.
    static QString NewConnectionName();

private:
    bool Fail(const std::string& reason);
    void Trace(const std::string& message) const;

    CPrompt& m_prompt;
    const CRegistry* m_settings;
    CTraceLog* m_log;
    const QString m_connectionName;
    QSqlDatabase m_database;
    std::string m_dsn;
    std::string m_connect;
    std::string m_password; // only to keep it out of the driver's messages in the log
    bool m_open = false;
};

#pragma once

#include <string>
#include <vector>

class COdbcIniFile;
class CPrompt;
class CTraceLog;

// The per-user set-up of the editor's three data sources: the IR code database "QM140DAT",
// the gallery "ZT4700_EDIT_GALLERY" and its import staging copy "ZT4700_EDIT_IMPORT". Each is
// a user data source in the user data-source file ($ODBCINI, default ~/.odbc.ini) using the
// SQLite3 ODBC driver, named by its file so no system-wide driver entry is needed, over a
// database file in the application folder, made with the shipped schema when missing.
//
// Only these three sections are added or mended; every other line of the file stays. A
// section that already names a driver and a database that is there (a file that exists, or a
// server) is the user's choice and is kept. An existing database file is never replaced, so
// running the set-up again keeps every row. Lines the driver manager cannot read are dropped;
// the file as it was is kept beside it with ".broken" appended.
class CDataSourceSetup {
public:
    struct Source {
        const char* name;
        const char* description;
        const char* file;   // the database file, relative to the application folder
        const char* schema; // the shipped schema script
        const char* seed;   // the shipped rows of a new database, or null
    };
    // How long the SQLite driver waits for a database another program has locked before the
    // query fails, in milliseconds (the driver's own default is 100 s, which would freeze a
    // dialog). Written into the sections the set-up makes.
    static constexpr const char* BusyTimeoutMs = "1000";
    static const std::vector<Source>& Sources();

    // What a set-up did and what failed, one line each.
    struct Outcome {
        std::vector<std::string> notes;
        std::vector<std::string> problems;
        bool Succeeded() const { return problems.empty(); }
    };

    explicit CDataSourceSetup(CTraceLog* log = nullptr) : m_log(log) {}

    // Does what can be done and tells what failed.
    Outcome Apply() const;
    // Apply; when anything failed shows "Could not open the database." once and answers false.
    // The reasons go to the trace log.
    bool Run(CPrompt& prompt) const;

    // The file of the SQLite3 ODBC driver: the one the driver manager registers as "SQLite3",
    // else the driver's usual place; empty when it is not installed.
    static std::string FindSqliteDriver();
    // The absolute path of a source's database file in the application folder.
    static std::string DatabaseFile(const Source& source);
    // The user data-source file as the driver manager reads it (a symbolic link followed).
    static std::string UserFile();
    // Writes the user data-source file whole; a new one is readable by its owner only.
    static bool SaveUserFile(const COdbcIniFile& file, std::string& error);

private:
    // Writes the sections; the sources it pointed at the application folder go to mended.
    bool WriteDataSources(const std::string& driver, std::vector<Source>& mended,
                          Outcome& outcome) const;
    void MendSection(COdbcIniFile& file, const Source& source, const std::string& driver) const;
    bool CreateDatabase(const Source& source, const std::string& driver, Outcome& outcome) const;

    CTraceLog* m_log;
};

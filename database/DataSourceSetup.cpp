/*
 * Sets up the user's ODBC data sources for the fixed list in Sources(). Apply finds the SQLite3
 * ODBC driver file and checks that the application folder can go into an ini line and a connect
 * string. WriteDataSources then loads the user data-source file, drops unreadable lines after
 * keeping a ".broken" copy, and mends each section that is not already usable. Only the mended
 * sources get a database, and only when their file is missing: CreateDatabase loads the shipped
 * schema and seed scripts, and MakeDatabaseFile runs them into a temporary file that is renamed
 * into place. Notes and problems gather in one Outcome, which Run logs and turns into at most one
 * warning.
 */
#include "DataSourceSetup.h"

#include "AppPaths.h"
#include "AtomicFile.h"
#include "CeDatabase.h"
#include "OdbcIniFile.h"
#include "Prompt.h"
#include "SqlScript.h"
#include "TraceLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The file name looked for in every candidate driver folder.
constexpr const char* DriverFileName = "libsqlite3odbc.so";

bool IsFile(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).isFile();
}

// The driver manager's driver file: $ODBCSYSINI/$ODBCINSTINI, by default /etc/odbcinst.ini.
std::string DriverManagerFile() {
    // An unset or empty variable falls back to its default part, e.g. ODBCSYSINI=/opt/odbc with
    // ODBCINSTINI unset gives /opt/odbc/odbcinst.ini.
    const QByteArray folder = qgetenv("ODBCSYSINI");
    const QByteArray name = qgetenv("ODBCINSTINI");
    return (folder.isEmpty() ? std::string("/etc") : folder.toStdString()) + "/" +
           (name.isEmpty() ? std::string("odbcinst.ini") : name.toStdString());
}

// A data source the user set up is kept: it names a driver that is there and a database
// file that exists, or no file but a server.
bool IsUsable(const COdbcIniFile& file, const std::string& name) {
    // Only an absolute driver path is checked on disk; a value not starting with '/' is left for
    // the driver manager to resolve, while an empty or missing Driver makes the section unusable.
    const std::string driver = file.GetValue(name, "Driver").value_or(std::string());
    if (driver.empty() || (driver.front() == '/' && !IsFile(driver)))
        return false;
    // A section naming a server is kept without looking for a database file.
    if (file.NamesServer(name))
        return true;
    const std::string database = file.GetDatabaseFile(name);
    return !database.empty() && IsFile(database);
}

// The data-source file the driver manager reads: a symbolic link is followed, so the file it
// points at is edited and the link stays.
std::string ResolvedPath(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    return info.isSymLink() ? info.symLinkTarget().toStdString() : path;
}

// A new data-source file is readable by its owner only: users keep server passwords in it.
bool CreatePrivately(const std::string& path, std::string& error) {
    // O_EXCL makes this call create only. An existing file (EEXIST) keeps its own mode and counts
    // as success, and mode 0600, further masked by the umask, applies only to a file made here.
    // The empty file is closed at once; its content comes from the write that follows in
    // SaveUserFile.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    if (fd >= 0)
        ::close(fd);
    return true;
}

// Reads the whole file before any line is dropped, so the copy holds exactly what the driver
// manager had; a file that cannot be read stops WriteDataSources before anything changes.
bool KeepBrokenCopy(const std::string& path, std::string& error) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + path + ": " + file.errorString().toStdString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    return CAtomicFile::Write(path + ".broken", std::string_view(bytes.constData(), bytes.size()),
                              error);
}

// Joins with commas, e.g. {3, 7, 12} gives "3, 7, 12"; an empty vector gives an empty string.
std::string LineNumbers(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers)
        text += (text.empty() ? "" : ", ") + std::to_string(number);
    return text;
}

// Makes the database file path with the scripts, in order, through a connection of the
// driver's own (no data source needed). It is made under a temporary name and renamed when
// complete, so a failure leaves no half-made database that a later set-up would keep.
bool MakeDatabaseFile(const std::string& path, const std::string& driver,
                      const std::vector<CSqlScript>& scripts, std::string& error) {
    // The folder is made when missing; if that fails, opening the temporary file fails next and
    // its error names the folder.
    const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    QDir().mkpath(folder);
    // The temporary file sits in the target's own folder, so the final rename is a move within one
    // folder, and the leading dot keeps it out of plain listings.
    QTemporaryFile temporary(folder + "/.database.XXXXXX");
    if (!temporary.open()) {
        error = "cannot make a file in " + folder.toStdString() + ": " +
                temporary.errorString().toStdString();
        return false;
    }
    // Closed so the driver can open the same file by name. QTemporaryFile still removes it on
    // destruction, so a failed build leaves nothing; after a successful rename the name no longer
    // exists and nothing is removed.
    temporary.close();
    // A fresh connection name keeps this connection apart from any other the program has open.
    const QString connection = CCeDatabase::NewConnectionName();
    bool made = false;
    {
        // The driver is named by its file path in the connect string, so neither a data source nor
        // a registered driver entry is needed to build the file.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connection);
        database.setDatabaseName(QString::fromStdString("DRIVER=" + driver + ";Database=") +
                                 temporary.fileName());
        if (database.open()) {
            made = true;
            // A script runs only while all scripts before it succeeded; the first failure leaves
            // its reason in error and the rest are skipped.
            for (const CSqlScript& script : scripts)
                made = made && script.Run(database, error);
        } else
            error = database.lastError().text().toStdString();
        // The QSqlDatabase object goes out of scope at the closing brace before removeDatabase, as
        // Qt requires that no handle to the connection is still alive when it is removed.
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    // QFile::rename does not overwrite an existing file, so a database that appeared at path in
    // the meantime stays, and the set-up reports the rename as failed.
    if (made && !QFile::rename(temporary.fileName(), QString::fromStdString(path))) {
        error = "cannot rename " + temporary.fileName().toStdString() + " to " + path;
        made = false;
    }
    return made;
}

} // namespace

// The three sections the set-up owns, in the order they are written and reported. Only the first
// has a seed script; the other two start from the schema alone and share one schema in different
// files.
const std::vector<CDataSourceSetup::Source>& CDataSourceSetup::Sources() {
    static const std::vector<Source> sources{
        {"QM140DAT", "Halvex Tessaro IR code database", "QM140DAT.db", "schema/ir-codes.sql",
         "schema/ir-codes-seed.sql"},
        {"ZT4700_EDIT_GALLERY", "Halvex Tessaro gallery", "Gallery/Gallery.db",
         "schema/gallery.sql", nullptr},
        {"ZT4700_EDIT_IMPORT", "Halvex Tessaro gallery import", "Import/Gallery.db",
         "schema/gallery.sql", nullptr},
    };
    return sources;
}

std::string CDataSourceSetup::FindSqliteDriver() {
    COdbcIniFile drivers;
    std::string error;
    // A driver file that cannot be loaded is no failure: the search goes on in the usual folders.
    if (drivers.Load(DriverManagerFile(), error)) {
        const std::string registered = drivers.GetValue("SQLite3", "Driver").value_or("");
        if (!registered.empty() && registered.front() == '/' && IsFile(registered))
            return registered;
    }
#ifdef TESSARO_LIBRARY_ARCHITECTURE
    // The folder of the architecture built for answers without listing /usr/lib.
    const std::string ownArchitecture =
        std::string("/usr/lib/") + TESSARO_LIBRARY_ARCHITECTURE + "/odbc/" + DriverFileName;
    if (IsFile(ownArchitecture))
        return ownArchitecture;
#endif
    QStringList folders{"/usr/lib/odbc", "/usr/lib64", "/usr/local/lib", "/usr/local/lib/odbc"};
    // prepend puts each multiarch folder ahead of the fixed ones, so each later-listed one is
    // tried before the earlier ones.
    for (const QString& multiarch : QDir("/usr/lib").entryList({"*-linux-gnu*"}, QDir::Dirs))
        folders.prepend("/usr/lib/" + multiarch + "/odbc");
    for (const QString& folder : folders) {
        const std::string candidate = (folder + "/" + DriverFileName).toStdString();
        if (IsFile(candidate))
            return candidate;
    }
    return {};
}

std::string CDataSourceSetup::DatabaseFile(const Source& source) {
    // The application folder is made absolute and the joined path cleaned, e.g. /opt/app/ with
    // Gallery/Gallery.db gives /opt/app/Gallery/Gallery.db.
    const QString folder =
        QFileInfo(QString::fromStdString(CAppPaths::GetApplicationFolder())).absoluteFilePath();
    return QDir::cleanPath(folder + "/" + source.file).toStdString();
}

std::string CDataSourceSetup::UserFile() {
    return ResolvedPath(COdbcIniFile::UserFilePath());
}

bool CDataSourceSetup::SaveUserFile(const COdbcIniFile& file, std::string& error) {
    const std::string path = UserFile();
    // CreatePrivately runs first, so a file that did not exist is created with mode 0600 before
    // any content is written.
    return CreatePrivately(path, error) && CAtomicFile::Write(path, file.ToText(), error);
}

void CDataSourceSetup::MendSection(COdbcIniFile& file, const Source& source,
                                   const std::string& driver) const {
    // Description and Timeout are set only when absent, so the user's own values stay. Driver and
    // Database are always overwritten, since a section that reaches this method was judged not
    // usable.
    if (!file.GetValue(source.name, "Description"))
        file.SetValue(source.name, "Description", source.description);
    file.SetValue(source.name, "Driver", driver);
    file.SetValue(source.name, "Database", DatabaseFile(source));
    if (!file.GetValue(source.name, "Timeout"))
        file.SetValue(source.name, "Timeout", BusyTimeoutMs);
    // The SQLite driver reads "Database" only; a "DBQ" beside it would mislead the reader.
    file.RemoveValue(source.name, "DBQ");
}

bool CDataSourceSetup::WriteDataSources(const std::string& driver, std::vector<Source>& mended,
                                        Outcome& outcome) const {
    const std::string path = UserFile();
    COdbcIniFile file;
    std::string error;
    if (!file.Load(path, error)) {
        outcome.problems.push_back(error);
        return false;
    }
    // The text before any change is kept so that a file with nothing to change is not written.
    const std::string before = file.ToText();
    // Unreadable lines are reported by number, the file is copied away whole, and only then are
    // the lines dropped; if the copy fails, nothing is changed or written.
    if (const std::vector<int> garbage = file.GetGarbageLines(); !garbage.empty()) {
        if (!KeepBrokenCopy(path, error)) {
            outcome.problems.push_back(error);
            return false;
        }
        outcome.notes.push_back(path + ": dropped the unreadable lines " + LineNumbers(garbage) +
                                "; the file as it was is " + path + ".broken");
        file.RemoveGarbage();
    }
    for (const Source& source : Sources()) {
        file.RemoveRepeatedSections(source.name);
        // A usable section is left exactly as it is and its source does not go into mended, so no
        // database is made for it.
        if (IsUsable(file, source.name)) {
            outcome.notes.push_back(std::string("data source ") + source.name +
                                    ": already set up, kept");
            continue;
        }
        MendSection(file, source, driver);
        mended.push_back(source);
    }
    // Nothing is saved when neither dropping nor mending changed the text, e.g. when all three
    // sections were already usable.
    if (file.ToText() == before)
        return true;
    if (!SaveUserFile(file, error)) {
        outcome.problems.push_back(error);
        return false;
    }
    outcome.notes.push_back("wrote the data sources into " + path);
    return true;
}

bool CDataSourceSetup::CreateDatabase(const Source& source, const std::string& driver,
                                      Outcome& outcome) const {
    const std::string target = DatabaseFile(source);
    const std::string name = std::string("data source ") + source.name + ": ";
    std::vector<CSqlScript> scripts;
    std::string error;
    // The schema comes first and the seed second. A null seed is skipped, and once error is set
    // the remaining script is skipped so the first reason stays.
    for (const char* shipped : {source.schema, source.seed}) {
        if (!shipped || !error.empty())
            continue;
        const std::string path = CAppPaths::FindShippedFile(shipped);
        if (path.empty())
            error = std::string("the shipped file ") + shipped + " is missing";
        else if (CSqlScript script; script.Load(path, error))
            scripts.push_back(std::move(script));
    }
    // Only a non-empty error counts as failure here; the boolean result of MakeDatabaseFile is not
    // used.
    if (error.empty())
        MakeDatabaseFile(target, driver, scripts, error);
    if (!error.empty()) {
        outcome.problems.push_back(name + error);
        return false;
    }
    outcome.notes.push_back(name + "made " + target);
    return true;
}

// A step that cannot go on returns the outcome at once with its problem: no driver, an application
// folder unfit for an ini line or connect string, or a data-source file that cannot be loaded or
// saved. A database that cannot be made is reported, but the other sources still get theirs.
CDataSourceSetup::Outcome CDataSourceSetup::Apply() const {
    Outcome outcome;
    const std::string driver = FindSqliteDriver();
    if (driver.empty()) {
        outcome.problems.push_back("the SQLite3 ODBC driver (package libsqliteodbc) is missing");
        return outcome;
    }
    // The folder goes into a data-source file line and into a driver connect string.
    const std::string folder = CAppPaths::GetApplicationFolder();
    // A ';' would end the Database value of the connect string and a line break would split the
    // ini line, e.g. a folder /home/a;b would cut the Database value at /home/a.
    if (folder.find_first_of(";\n\r") != std::string::npos) {
        outcome.problems.push_back("the application folder " + folder +
                                   " holds a \";\" or a line break");
        return outcome;
    }
    std::vector<Source> mended;
    if (!WriteDataSources(driver, mended, outcome))
        return outcome;
    for (const Source& source : mended) {
        // An existing file is never replaced, so a mended section that points back at a database
        // already there keeps every row.
        if (IsFile(DatabaseFile(source)))
            outcome.notes.push_back(std::string("data source ") + source.name + ": kept " +
                                    DatabaseFile(source));
        else
            CreateDatabase(source, driver, outcome);
    }
    return outcome;
}

bool CDataSourceSetup::Run(CPrompt& prompt) const {
    // The trace log is optional; without one, the notes and problems are dropped and only the
    // prompt remains.
    if (m_log)
        m_log->Write(CTraceLog::Startup, "CDataSourceSetup::Run");
    const Outcome outcome = Apply();
    if (m_log) {
        for (const std::string& note : outcome.notes)
            m_log->Write(CTraceLog::Startup, "CDataSourceSetup::Run: " + note);
        for (const std::string& problem : outcome.problems)
            m_log->WriteError("CDataSourceSetup::Run: " + problem);
    }
    // The warning is shown once, however many problems there are; the details go only to the log.
    if (outcome.Succeeded())
        return true;
    prompt.Tell(CCeDatabase::OpenFailedMessage, {}, CPrompt::Icon::Warning);
    return false;
}

/*
 * Holds the editor's data sources as the user data-source file describes them and writes edits
 * back. Load reads each known source through Read into the current list and keeps a copy of what
 * it loaded. Callers change the current list through Find, ChangedSources compares the two lists
 * position by position, and Store writes only the changed sources through Write, then takes the
 * current list as the new loaded copy. TestConnection checks a source without storing it, opening
 * a one-off ODBC connection through Ask.
 */
#include "DataSourceSettings.h"

#include "AsciiText.h"
#include "CeDatabase.h"
#include "DataSourceSetup.h"
#include "OdbcIniFile.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {

// An attribute value of a driver connect string, braced when ";", braces or blanks in it
// must stay part of the value (the PostgreSQL driver takes a braced host name literally, so
// plain values stay bare).
std::string Braced(const std::string& value) {
    // A plain value such as "localhost" stays bare; "a b}" becomes "{a b}}}".
    if (value.find_first_of(";{} \t") == std::string::npos)
        return value;
    std::string text = "{";
    for (const char c : value)
        text += c == '}' ? std::string("}}") : std::string(1, c);
    return text + "}";
}

// The driver's message with the password blanked out: it may quote the connect string.
std::string WithoutSecret(std::string text, const std::string& secret) {
    if (secret.empty())
        return text;
    // Searching resumes three characters past each replacement, the length of the mask, so the
    // mask itself is never searched again.
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
        text.replace(at, secret.size(), "***");
    return text;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Opens a driver connect string and asks the database one question; empty when it answered,
// else the driver's reason.
std::string Ask(const std::string& connect, const std::string& question) {
    // A fresh name each time, so the test connection cannot clash with a connection a CCeDatabase
    // holds open.
    const QString connection = CCeDatabase::NewConnectionName();
    std::string reason;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connection);
        if (!database.isValid()) {
            reason = "Qt's ODBC driver (libqt6sql6-odbc) is not installed";
        } else {
            database.setDatabaseName(QString::fromStdString(connect));
            if (!database.open()) {
                // The driver's own words; Qt's "Unable to connect" beside them adds nothing.
                const QSqlError error = database.lastError();
                reason = (error.databaseText().isEmpty() ? error.text() : error.databaseText())
                             .toStdString();
            } else {
                QSqlQuery query(database);
                if (!query.exec(QString::fromStdString(question)))
                    reason = query.lastError().text().toStdString();
            }
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    // Trimming drops a trailing line break from the driver's message, so that an empty answer
    // still means success.
    return CAsciiText::Trimmed(reason, " \t\r\n");
}

std::string TestFile(const CDataSourceSettings::Source& source) {
    const std::string what =
        "The database file " + Quoted(source.file) + " of the data source " + source.name;
    if (source.file.empty())
        return "The data source " + source.name + " names no database file.";
    const QFileInfo info(QString::fromStdString(source.file));
    if (!info.exists())
        return what + " does not exist.";
    if (!info.isFile())
        return what + " is not a file.";
    // A query through the SQLite ODBC driver shows whether the file is a readable database and not
    // merely some file.
    const std::string driver = CDataSourceSetup::FindSqliteDriver();
    if (driver.empty())
        return "The SQLite3 ODBC driver (package libsqliteodbc) is missing.";
    const std::string reason =
        Ask("DRIVER=" + driver + ";Database=" + source.file + ";Timeout=1000",
            "SELECT count(*) FROM sqlite_master");
    return reason.empty() ? std::string() : what + " cannot be read: " + reason;
}

std::string TestServer(const CDataSourceSettings::Source& source, const CDatabaseLogin& login) {
    if (source.host.empty())
        return "The data source " + source.name + " names no server.";
    if (source.database.empty())
        return "The data source " + source.name + " names no database on the server " +
               Quoted(source.host) + ".";
    const std::string server = source.host + ":" + std::to_string(source.port);
    if (source.port < 1 || source.port > 65535)
        return "The port " + std::to_string(source.port) + " of the data source " + source.name +
               " is out of range: it must be between 1 and 65535.";
    // Host, database, user and password are braced only when they need it; a password "p;w" goes
    // as PWD={p;w}. The pqopt value hands connect_timeout to the PostgreSQL client library, so
    // that a server that does not answer is given up after ConnectTimeoutSeconds.
    const std::string connect =
        std::string("DRIVER={") + CDataSourceSettings::ServerDriver +
        "};Servername=" + Braced(source.host) + ";Port=" + std::to_string(source.port) +
        ";Database=" + Braced(source.database) + ";UID=" + Braced(login.user) +
        ";PWD=" + Braced(login.password) +
        ";pqopt={connect_timeout=" + std::to_string(CDataSourceSettings::ConnectTimeoutSeconds) +
        "}";
    const std::string reason = Ask(connect, "SELECT 1");
    if (reason.empty())
        return {};
    // The password is masked in the driver's reason before it goes into the message.
    return "The PostgreSQL server " + Quoted(server) + " of the data source " + source.name +
           " refused the connection to the database " + Quoted(source.database) + " as " +
           Quoted(login.user) + ": " + WithoutSecret(reason, login.password);
}

} // namespace

CDataSourceSettings::Source CDataSourceSettings::Read(const COdbcIniFile& file,
                                                      const std::string& name) {
    Source source;
    source.name = name;
    // A section that does not name a server is read as a file source, whatever other keys it
    // holds.
    if (!file.NamesServer(name)) {
        source.file = file.GetDatabaseFile(name);
        return source;
    }
    source.kind = Kind::Server;
    // The first of these keys with a non-empty value gives the host; Write keeps only Servername.
    for (const char* key : {"Servername", "Server", "Host"}) {
        if (const auto host = file.GetValue(name, key); host && !host->empty()) {
            source.host = *host;
            break;
        }
    }
    bool ok = false;
    // A missing or non-numeric Port gives DefaultPort, so "abc" reads as 5432; a numeric port is
    // kept even when out of range, for TestServer to report.
    const int port = QString::fromStdString(file.GetValue(name, "Port").value_or("")).toInt(&ok);
    source.port = ok ? port : DefaultPort;
    source.database = file.GetValue(name, "Database").value_or("");
    return source;
}

bool CDataSourceSettings::Load(std::string& error) {
    COdbcIniFile file;
    if (!file.Load(CDataSourceSetup::UserFile(), error))
        return false;
    m_sources.clear();
    // Sources follow the order of CDataSourceSetup's list, and ChangedSources compares by that
    // position.
    for (const CDataSourceSetup::Source& known : CDataSourceSetup::Sources())
        m_sources.push_back(Read(file, known.name));
    // This copy is what ChangedSources measures edits against.
    m_loaded = m_sources;
    return true;
}

CDataSourceSettings::Source* CDataSourceSettings::Find(const std::string& name) {
    const auto found = std::find_if(m_sources.begin(), m_sources.end(),
                                    [&](const Source& source) { return source.name == name; });
    // The pointer stays valid until the next Load clears the list.
    return found == m_sources.end() ? nullptr : &*found;
}

std::vector<CDataSourceSettings::Source> CDataSourceSettings::ChangedSources() const {
    std::vector<Source> changed;
    for (std::size_t i = 0; i < m_sources.size(); ++i) {
        // A source beyond the end of the loaded copy counts as changed.
        if (i >= m_loaded.size() || !(m_sources[i] == m_loaded[i]))
            changed.push_back(m_sources[i]);
    }
    return changed;
}

std::vector<CDataSourceSettings::Source> CDataSourceSettings::ServerSources() const {
    std::vector<Source> servers;
    std::copy_if(m_sources.begin(), m_sources.end(), std::back_inserter(servers),
                 [](const Source& source) { return source.kind == Kind::Server; });
    return servers;
}

std::string CDataSourceSettings::TestConnection(const Source& source, const CDatabaseLogin& login) {
    return source.kind == Kind::File ? TestFile(source) : TestServer(source, login);
}

// A file source takes the SQLite driver; a server source the PostgreSQL driver. Entries of the
// other kind go, so that the driver manager and a reader of the file see one kind.
void CDataSourceSettings::Write(COdbcIniFile& file, const Source& source) {
    const std::string& name = source.name;
    if (source.kind == Kind::File) {
        // DBQ goes as well, so that Database alone names the file.
        for (const char* key : {"Servername", "Server", "Host", "Port", "Username", "DBQ"})
            file.RemoveValue(name, key);
        file.SetValue(name, "Driver", CDataSourceSetup::FindSqliteDriver());
        file.SetValue(name, "Database", source.file);
        // An existing Timeout is left as it stands; only a missing one gets the default.
        if (!file.GetValue(name, "Timeout"))
            file.SetValue(name, "Timeout", CDataSourceSetup::BusyTimeoutMs);
        return;
    }
    // Timeout belongs to the file driver's entries and goes; Username is kept.
    for (const char* key : {"Server", "Host", "DBQ", "Timeout"})
        file.RemoveValue(name, key);
    file.SetValue(name, "Driver", ServerDriver);
    file.SetValue(name, "Servername", source.host);
    file.SetValue(name, "Port", std::to_string(source.port));
    file.SetValue(name, "Database", source.database);
}

bool CDataSourceSettings::Store(std::string& error) {
    const std::vector<Source> changed = ChangedSources();
    // With nothing changed, the file is not even read.
    if (changed.empty())
        return true;
    for (const Source& source : changed) {
        // A line break in a value would start a new line in the file, so every changed source is
        // checked before the file is loaded.
        const std::string values = source.file + source.host + source.database;
        if (values.find_first_of("\r\n") != std::string::npos) {
            error = "The data source " + source.name + " holds a line break.";
            return false;
        }
    }
    COdbcIniFile file;
    if (!file.Load(CDataSourceSetup::UserFile(), error))
        return false;
    for (const Source& source : changed) {
        file.RemoveRepeatedSections(source.name);
        Write(file, source);
    }
    if (!CDataSourceSetup::SaveUserFile(file, error))
        return false;
    // Only a successful save moves the loaded copy forward; after a failed save the edits still
    // count as changed.
    m_loaded = m_sources;
    return true;
}

#pragma once

#include "DatabaseLogin.h"

#include <string>
#include <vector>

class COdbcIniFile;

// Where each of the editor's three data sources keeps its rows, as the preferences show and
// change it: a SQLite database file, or a PostgreSQL server (host, port, database). User and
// password are the settings of CDatabaseLogin. Read from and written to the user data-source
// file; only the entries that say where the data lives are changed, every other line stays.
class CDataSourceSettings {
public:
    enum class Kind { File, Server };

    struct Source {
        std::string name; // "QM140DAT"
        Kind kind = Kind::File;
        std::string file; // the database file of Kind::File
        std::string host;
        int port = DefaultPort;
        std::string database; // the database on the server

        bool operator==(const Source&) const = default;
    };

    static constexpr const char* ServerDriver = "PostgreSQL Unicode";
    static constexpr int DefaultPort = 5432;
    // A server that does not answer is given up after this many seconds, so that a test of
    // the connection does not freeze the window.
    static constexpr int ConnectTimeoutSeconds = 5;

    // Reads the three sources from the user data-source file; false with the reason when it
    // cannot be read.
    bool Load(std::string& error);
    const std::vector<Source>& GetSources() const { return m_sources; }
    // The source of that name, or null.
    Source* Find(const std::string& name);
    // The sources that differ from what the file held.
    std::vector<Source> ChangedSources() const;
    // The sources on a server.
    std::vector<Source> ServerSources() const;

    // What is wrong with a source, naming it and the value, or empty when it can be used: a
    // file must be a database file, a server must take the login.
    static std::string TestConnection(const Source& source, const CDatabaseLogin& login);

    // Writes the changed sources into the file; false with the reason, the file unchanged.
    bool Store(std::string& error);

private:
    static Source Read(const COdbcIniFile& file, const std::string& name);
    static void Write(COdbcIniFile& file, const Source& source);

    std::vector<Source> m_sources;
    std::vector<Source> m_loaded;
};

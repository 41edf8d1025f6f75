/*
 * Sets up gallery databases for the benchmarks. MakeEmptyGallery creates the file and runs the
 * shipped schema script into it. WriteDataSource writes a one-entry ODBC data-source file and
 * points ODBCINI at it.
 */
#include "BenchDatabase.h"

#include "AppPaths.h"
#include "DataSourceSetup.h"
#include "SqlScript.h"
#include "SqliteFile.h"

#include <QFile>
#include <cstdlib>
#include <iostream>

namespace BenchDatabase {

void Abort(const char* program, const std::string& reason) {
    std::cerr << program << ": " << reason << "\n";
    std::abort();
}

bool MakeEmptyGallery(const std::string& path, std::string& error) {
    CSqlScript schema;
    CSqliteFile database;
    // Opening for writing creates or truncates the file, so any gallery already at the path starts
    // empty.
    QFile(QString::fromStdString(path)).open(QIODevice::WriteOnly);
    const std::string script = CAppPaths::FindShippedFile("schema/gallery.sql");
    if (script.empty()) {
        error = "the gallery schema is not installed";
        return false;
    }
    // Load, Open and Run go in that order and stop at the first failure, which leaves its reason
    // in error.
    return schema.Load(script, error) && database.Open(path, false, error) &&
           schema.Run(database.Database(), error);
}

bool WriteDataSource(const std::string& iniPath, const char* name, const std::string& database,
                     std::string& error) {
    const std::string driver = CDataSourceSetup::FindSqliteDriver();
    if (driver.empty()) {
        error = "the SQLite3 ODBC driver is not installed";
        return false;
    }
    QFile ini(QString::fromStdString(iniPath));
    // For name "G" the text is "[G]", then "Driver=" with the found driver, then "Database=" with
    // the path, one per line.
    const std::string text =
        "[" + std::string(name) + "]\nDriver=" + driver + "\nDatabase=" + database + "\n";
    if (!ini.open(QIODevice::WriteOnly) || ini.write(text.c_str()) < 0) {
        error = "cannot write the data source";
        return false;
    }
    ini.close();
    // Set only after the close, so the file's text is written before any later connection in this
    // process reads it.
    qputenv("ODBCINI", ini.fileName().toLocal8Bit());
    return true;
}

} // namespace BenchDatabase

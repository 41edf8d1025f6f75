#pragma once

#include <string>

// The database files and data sources the gallery and IR code benchmarks work on.
namespace BenchDatabase {

// Stops the program with the reason, named by the program, on the error stream.
[[noreturn]] void Abort(const char* program, const std::string& reason);

// Makes an empty gallery database file at the path with the shipped schema; false with the
// reason when it cannot.
bool MakeEmptyGallery(const std::string& path, std::string& error);

// Writes a user data-source file at iniPath naming one data source over the database file
// through the SQLite3 ODBC driver, and points the driver manager at it; false with the reason.
bool WriteDataSource(const std::string& iniPath, const char* name, const std::string& database,
                     std::string& error);

} // namespace BenchDatabase

#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CIrFileCodes;

// Puts the codes of IR code files (any form CIrFileReader reads) into the IR code database:
// under a device type and a brand, each remote of a file becomes a code set of its name and
// each of its codes a function of that code set. A file goes in whole in one transaction or
// not at all. Rows that already exist are found by name and kept, so importing a file twice
// changes nothing; a function whose code differs from the stored one takes the new code.
//
// New rows take the next free internal key and the next free published identifier of their
// table, so that they never collide with rows already there. Names are stored as Latin-1. The
// device type and brand are the user's: whoever takes them checks them with NameProblem first,
// so that nothing is stored under a name other than the one asked for. The names of remotes
// and functions come from the files: characters the database cannot hold are left out of
// them. Every value goes in as a bound parameter.
class CIrCodeImport {
public:
    // Where codes go when the user names no device type or brand.
    static constexpr const char* DefaultDeviceType = "Imported";
    static constexpr const char* DefaultBrand = "Imported";
    // The width of the names' columns, in (Latin-1) characters.
    static constexpr std::size_t MaxNameLength = 255;

    struct FileResult {
        std::string file;
        int added = 0;     // codes new to the database
        int changed = 0;   // codes that replaced a different stored code
        int unchanged = 0; // codes already there as they are
        int refused = 0;   // definitions the reader could not turn into codes
        std::string error; // why the file was not imported (nothing of it kept); empty when it was
        bool Imported() const { return error.empty(); }
    };

    // A table of named rows: its internal key, published identifier and name columns.
    struct NamedTable {
        const char* table;
        const char* key;
        const char* published;
        const char* name;
    };

    // Why a device type or brand cannot be stored as it is; empty when it can. It must be
    // more than blanks, at most MaxNameLength characters and of the remote's Latin-1 characters
    // only; the blanks around it do not count, as they are not stored. what says which name it
    // is ("device type", "brand").
    static std::string NameProblem(const QString& name, const std::string& what);

    // deviceType and brand are UTF-8, without the blanks around them; empty takes the
    // defaults.
    CIrCodeImport(QSqlDatabase& database, std::string deviceType, std::string brand);

    // Reads the file and imports its codes.
    FileResult ImportFile(const std::string& path);
    // Imports codes already read from a file of that name.
    FileResult ImportCodes(const std::string& file, const CIrFileCodes& codes);

private:
    using Key = std::int32_t;

    bool Import(const CIrFileCodes& codes, FileResult& result, std::string& error);
    // The key of the row of a named table with that name, added when there is none.
    bool FindOrAddNamed(const NamedTable& table, const std::string& name, Key& key,
                        std::string& error);
    bool FindOrAddDeviceBrand(Key device, Key brand, Key& key, std::string& error);
    bool FindOrAddCodeSet(Key deviceBrand, const std::string& name,
                          std::pair<Key, Key>& codeSetAndLink, std::string& error);
    bool LinkFunction(Key codeSetBrand, Key function, std::string& error);
    bool StoreCode(Key codeSet, Key function, const std::string& text, FileResult& result,
                   std::string& error);

    // Runs sql with the values bound in order; the first column of the first row, if any,
    // in found.
    bool Exec(const std::string& sql, const std::vector<QVariant>& values, std::string& error,
              QVariant* found = nullptr);
    // The next free value of an integer column.
    bool NextValue(const char* table, const char* column, Key& next, std::string& error);
    static std::string Latin1(const std::string& utf8);
    // A device type or brand as stored: trimmed, Latin-1, the default when empty.
    static std::string TargetName(const std::string& utf8, const char* fallback);

    QSqlDatabase& m_database;
    std::string m_deviceType;                  // Latin-1
    std::string m_brand;                       // Latin-1
    std::map<std::string, Key> m_functionKeys; // function name -> key, within one file
    std::set<std::pair<Key, Key>> m_stored;    // code set and function stored by this file
};

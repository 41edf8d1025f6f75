#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CCeDatabase;
class CTraceLog;
class QSqlQuery;
class QVariant;

// The queries of the IR code database (data source "QM140DAT") that the device settings and
// "Add IR Code" database dialogs make: the lists of device types, brands, code sets and
// functions, and the translations between the database's internal keys (the *_ID columns)
// and the published identifiers (the *_UEI_ID columns) a configuration stores.
//
// Every value goes in as a bound parameter. A query that cannot run (the data source is not
// open, is locked, or is not an IR code database) answers an empty list or -1 for every
// identifier, and its reason is kept (GetLastError) and written to the trace log; a query
// that runs clears it. An empty result is no failure.
class CIrCodeDatabase {
public:
    // A line of a list: the name shown and the internal key it stands for.
    struct Entry {
        std::string text; // Latin-1
        std::int32_t value = 0;
        bool operator==(const Entry&) const = default;
    };
    using List = std::vector<Entry>;

    // Device type, brand, code set and function: internal keys or published identifiers
    // (-1 where not known).
    struct Ids {
        std::int32_t device = -1;
        std::int32_t brand = -1;
        std::int32_t codeSet = -1;
        std::int32_t function = -1;
        bool operator==(const Ids&) const = default;
    };

    // The database must stay alive as long as this; it may be closed or opened meanwhile.
    explicit CIrCodeDatabase(CCeDatabase& database, CTraceLog* log = nullptr);

    // Whether the open data source has the seven tables with the columns read here; false
    // with the reason naming the table at fault.
    bool CheckSchema();

    // Sorted by name.
    List GetDevices();
    List GetBrands(std::int32_t device);
    List GetCodeSets(std::int32_t device, std::int32_t brand);
    List GetFunctions(std::int32_t device, std::int32_t brand, std::int32_t codeSet);

    // The IR code text of a function of a code set (internal keys); empty when the database
    // holds none for it.
    std::string GetCode(std::int32_t codeSet, std::int32_t function);

    // Published identifiers to internal keys. The three-key form leaves function -1; the
    // four-key form needs the function too. No matching row gives -1 for all.
    Ids FindInternalKeys(std::int32_t device, std::int32_t brand, std::int32_t codeSet);
    Ids FindInternalKeys(const Ids& published);
    // Internal keys to published identifiers, the same two forms.
    Ids FindPublishedIds(std::int32_t device, std::int32_t brand, std::int32_t codeSet);
    Ids FindPublishedIds(const Ids& keys);

    // Empty when the last query ran.
    const std::string& GetLastError() const { return m_lastError; }
    bool Failed() const { return !m_lastError.empty(); }

private:
    // Prepares and runs sql with the values bound in order; false (reason kept) on failure.
    bool Run(QSqlQuery& query, const char* operation, const char* sql,
             const std::vector<std::int32_t>& values);
    List ReadList(const char* operation, const char* sql, const std::vector<std::int32_t>& values);
    Ids ReadIds(const char* operation, const char* sql, const std::vector<std::int32_t>& values,
                int columns);
    bool Fail(const char* operation, const std::string& reason);
    void Trace(const char* operation) const;
    static std::int32_t IdValue(const QVariant& value);

    CCeDatabase& m_database;
    CTraceLog* m_log;
    std::string m_lastError;
};

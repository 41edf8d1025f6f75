#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QSqlDatabase;

// Rows of the IR code database: what the shipped seed, the tests and the benchmarks put into
// a database made with the schema script. Written either through bound parameters
// (Insert) or as an SQL script that the data-source set-up runs (ToSqlScript); both
// accepted by the embedded database and a shared server alike.
struct CIrCodeRows {
    // A device type, brand, code set or function: internal key, published id, name (Latin-1).
    struct Named {
        std::int32_t id = 0;
        std::int32_t published = 0;
        std::string name;
    };
    // A device-brand (key, device, brand) or code-set-brand (key, device-brand, code set) row.
    struct Link {
        std::int32_t id = 0;
        std::int32_t first = 0;
        std::int32_t second = 0;
    };
    struct FunctionCodeSet {
        std::int32_t codeSetBrand = 0;
        std::int32_t function = 0;
    };
    struct Code {
        std::int32_t codeSet = 0;
        std::int32_t function = 0;
        std::string text; // hex IR code text
    };

    std::vector<Named> devices;
    std::vector<Named> brands;
    std::vector<Named> codeSets;
    std::vector<Named> functions;
    std::vector<Link> deviceBrands;
    std::vector<Link> codeSetBrands;
    std::vector<FunctionCodeSet> functionCodeSets;
    std::vector<Code> codes;

    // Inserts every row in one transaction; false with the reason, and nothing kept.
    bool Insert(QSqlDatabase& database, std::string& error) const;
    // INSERT statements of every row, at most RowsPerStatement rows each, one row a line.
    std::string ToSqlScript() const;
    static constexpr std::size_t RowsPerStatement = 200;
};

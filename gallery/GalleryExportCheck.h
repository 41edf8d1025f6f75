#pragma once

#include <string>

class CGalleryImportGuard;
class CGallerySql;

// The checks an export file's database passes before the import reads a single gallery row
// from it. The file comes from outside: a view or trigger in place of a table would run
// whatever query it holds (a recursive one never ends), a generated column computes its
// value on every read, and duplicate identifiers turn the import's joins into products.
//
// So, in this order: the schema holds exactly the gallery's tables, plain ones (read from
// the schema table alone, before any other query); no table has a generated column; no table
// holds more rows than the guard allows; identifiers are unique, and a category belongs to
// one group at most. After that every query of the import reads each row a bounded number of
// times.
class CGalleryExportCheck {
public:
    // False with the reason, worded for the user, in the runner.
    static bool Check(CGallerySql& sql, CGalleryImportGuard& guard);

private:
    static bool CheckObjects(CGallerySql& sql);
    static bool CheckColumns(CGallerySql& sql);
    static bool CheckRows(CGallerySql& sql, CGalleryImportGuard& guard);
    static bool CheckUnique(CGallerySql& sql, const char* table, const char* column);
};

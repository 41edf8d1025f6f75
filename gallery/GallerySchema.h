#pragma once

#include <string>
#include <vector>

class CGallerySql;

// The gallery's eleven tables and their columns, as the import checks them and the export
// copies them.
class CGallerySchema {
public:
    struct Table {
        const char* name;
        const char* columns; // comma separated, the identifier first
        int columnCount;
    };
    static const std::vector<Table>& Tables();

    // Whether the database has every table with every column and the GENERAL row; false
    // with the table at fault named in the runner's error.
    static bool Check(CGallerySql& sql);
    // Copies every row of every table from one database into another whose tables are
    // empty; false with the reason in target's error (or source's).
    static bool CopyRows(CGallerySql& source, CGallerySql& target);
    // Every row of every table as text, one line a row, tables in order and rows by
    // identifier: what two galleries are compared by.
    static bool Dump(CGallerySql& sql, std::string& text);
};

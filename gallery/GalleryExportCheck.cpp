/*
 * Validates an export's database in a fixed order, each step stopping at its first finding and
 * leaving a user-worded reason in the runner through Fail. CheckObjects reads only the schema
 * table and accepts nothing but the gallery's own tables, each made by a plain CREATE TABLE and
 * each present once. CheckColumns refuses hidden or generated columns and then runs the schema's
 * own check. CheckRows asks the guard between tables, counts each table against the guard's row
 * limit, and makes sure no identifier and no GRP_CAT category appears twice.
 */
#include "GalleryExportCheck.h"

#include "GalleryImportGuard.h"
#include "GallerySchema.h"
#include "GallerySql.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>
#include <set>

namespace {

// Upper case lets a type or name in any case match the fixed names it is compared with.
std::string Upper(const QVariant& value) {
    return value.toString().toUpper().toStdString();
}

const CGallerySchema::Table* FindTable(const std::string& name) {
    for (const CGallerySchema::Table& table : CGallerySchema::Tables()) {
        if (name == table.name)
            return &table;
    }
    return nullptr;
}

// The identifier column is the first in the table's list. For example, "A_ID,A_NAME" gives "A_ID",
// and a list without a comma gives the whole list.
std::string FirstColumn(const CGallerySchema::Table& table) {
    const std::string columns = table.columns;
    return columns.substr(0, columns.find(','));
}

} // namespace

bool CGalleryExportCheck::Check(CGallerySql& sql, CGalleryImportGuard& guard) {
    return CheckObjects(sql) && CheckColumns(sql) && CheckRows(sql, guard);
}

// Only the schema table is read here: it lists the objects without running any of them.
bool CGalleryExportCheck::CheckObjects(CGallerySql& sql) {
    QSqlQuery query(sql.Database());
    if (!sql.Exec(query, "SELECT type, name, sql FROM sqlite_master"))
        return sql.Fail("not a gallery database: its schema cannot be read (" + sql.GetLastError() +
                        ")");
    // A table's own statement, as the gallery's schema script makes it; a virtual table
    // ("CREATE VIRTUAL TABLE") runs code of its own.
    static const QRegularExpression plainTable(QStringLiteral("^\\s*CREATE\\s+TABLE\\s"),
                                               QRegularExpression::CaseInsensitiveOption);
    std::set<std::string> tables;
    while (query.next()) {
        const std::string type = Upper(query.value(0));
        const std::string name = Upper(query.value(1));
        const QString text = query.value(2).toString();
        // At most 60 characters of the name, as written, go into the message.
        const std::string shown = query.value(1).toString().left(60).toStdString();
        // An entry passes only if it is a known gallery table, made by a plain CREATE TABLE and
        // seen for the first time. Any other type of entry, or a second entry with the same name,
        // ends the check.
        if (type == "TABLE" && FindTable(name) && plainTable.match(text).hasMatch() &&
            tables.insert(name).second)
            continue;
        const std::string kind = type == "TABLE"
                                     ? std::string("table")
                                     : query.value(0).toString().toLower().toStdString();
        return sql.Fail("not a gallery database: it holds the " + kind + " \"" + shown +
                        "\", and an export holds the gallery's tables alone");
    }
    // Every gallery table must also be present, so the schema holds exactly those tables.
    for (const CGallerySchema::Table& table : CGallerySchema::Tables()) {
        if (!tables.count(table.name))
            return sql.Fail(std::string("not a gallery database: the table ") + table.name +
                            " is missing");
    }
    return true;
}

// A generated column (hidden 2 or 3) computes its value from an expression on every read.
bool CGalleryExportCheck::CheckColumns(CGallerySql& sql) {
    for (const CGallerySchema::Table& table : CGallerySchema::Tables()) {
        QSqlQuery query(sql.Database());
        // table_xinfo also lists hidden columns. Its field at index 6 is the hidden flag, and any
        // nonzero value is refused, which covers the generated values 2 and 3.
        const std::string statement = std::string("PRAGMA table_xinfo(") + table.name + ")";
        if (!sql.Exec(query, statement.c_str()))
            return false;
        while (query.next()) {
            if (query.value(6).toInt() != 0)
                return sql.Fail(std::string("not a gallery database: the column ") +
                                query.value(1).toString().left(60).toStdString() + " of " +
                                table.name + " is computed, not stored");
        }
    }
    // The schema's own check runs only once no column is computed.
    return CGallerySchema::Check(sql);
}

bool CGalleryExportCheck::CheckRows(CGallerySql& sql, CGalleryImportGuard& guard) {
    // With the default limit of 1,000,000, a table of 1,000,001 rows is refused.
    const std::int64_t most = guard.GetLimits().maxRows;
    for (const CGallerySchema::Table& table : CGallerySchema::Tables()) {
        // Asked before each table, so a cancel or the time limit stops the checks between counts.
        if (!guard.Continue(sql))
            return false;
        QSqlQuery query(sql.Database());
        const std::string count = std::string("SELECT COUNT(*) FROM ") + table.name;
        if (!sql.Exec(query, count.c_str()) || !query.next())
            return sql.Fail(std::string("not a gallery database: the table ") + table.name +
                            " cannot be counted");
        const std::int64_t rows = query.value(0).toLongLong();
        if (rows > most)
            return sql.Fail(std::string("too large: the table ") + table.name + " holds " +
                            std::to_string(rows) + " rows, more than the " + std::to_string(most) +
                            " an import takes");
        // Duplicates are looked for only after the count, so the GROUP BY never runs on a table
        // above the limit.
        if (!CheckUnique(sql, table.name, FirstColumn(table).c_str()))
            return false;
    }
    // GC_CAT_ID being unique in GRP_CAT means each category belongs to at most one group.
    return CheckUnique(sql, "GRP_CAT", "GC_CAT_ID");
}

bool CGalleryExportCheck::CheckUnique(CGallerySql& sql, const char* table, const char* column) {
    QSqlQuery query(sql.Database());
    // The table and column names come from the schema's list and the fixed GRP_CAT pair, not from
    // the file. LIMIT 1 stops at the first value found twice.
    const std::string statement = std::string("SELECT ") + column + " FROM " + table +
                                  " GROUP BY " + column + " HAVING COUNT(*) > 1 LIMIT 1";
    if (!sql.Exec(query, statement.c_str()))
        return false;
    // Any row means some value appears more than once; at most 30 characters of it are shown.
    if (query.next())
        return sql.Fail(std::string("not a gallery database: the table ") + table + " holds the " +
                        column + " \"" + query.value(0).toString().left(30).toStdString() +
                        "\" more than once");
    return true;
}

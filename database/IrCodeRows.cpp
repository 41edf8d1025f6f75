/*
 * Writes a CIrCodeRows into a database or renders it as SQL text. Tables turns the struct into one
 * list of tables, each a table name, its column list and rows of QVariant values, with the four
 * named tables ahead of the link and code tables that hold their keys. Insert binds every row to a
 * prepared INSERT inside one CSqlScript::InTransaction, so one failing row leaves nothing stored.
 * ToSqlScript writes the same rows as literals, in batches of RowsPerStatement rows.
 */
#include "IrCodeRows.h"

#include "SqlScript.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

using Row = std::vector<QVariant>;

// One table's rows, as the insert and the script see them.
struct Table {
    // The table's name in the database.
    const char* name;
    // Comma-separated columns, in the same order as the values of each row.
    const char* columns;
    std::vector<Row> rows;
};

// Names and codes are Latin-1 bytes, and fromLatin1 maps each byte to one character, so Literal's
// toLatin1 gives back exactly those bytes.
QVariant Text(const std::string& text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Builds every table from the struct's vectors in insertion order; named rows become (key,
// published id, name) and links become (key, first, second).
std::vector<Table> Tables(const CIrCodeRows& rows) {
    const auto named = [](const std::vector<CIrCodeRows::Named>& source) {
        std::vector<Row> out;
        for (const auto& row : source)
            out.push_back({row.id, row.published, Text(row.name)});
        return out;
    };
    const auto links = [](const std::vector<CIrCodeRows::Link>& source) {
        std::vector<Row> out;
        for (const auto& row : source)
            out.push_back({row.id, row.first, row.second});
        return out;
    };
    // Function-code-set and code rows have no key of their own, so their rows are built here
    // rather than by the two lambdas.
    std::vector<Row> functionCodeSets;
    for (const auto& row : rows.functionCodeSets)
        functionCodeSets.push_back({row.codeSetBrand, row.function});
    std::vector<Row> codes;
    for (const auto& row : rows.codes)
        codes.push_back({row.codeSet, row.function, Text(row.text)});
    return {
        {"DEVICES", "DEV_ID, DEV_UEI_ID, DEV_NAME", named(rows.devices)},
        {"BRANDS", "BR_ID, BR_UEI_ID, BR_NAME", named(rows.brands)},
        {"CODESETS", "CDS_ID, CDS_UEI_ID, CDS_NAME", named(rows.codeSets)},
        {"FUNCTIONS", "FUN_ID, FUN_UEI_ID, FUN_NAME", named(rows.functions)},
        {"DEVICE_BRAND", "DEVBR_ID, DEVBR_DEV_ID, DEVBR_BR_ID", links(rows.deviceBrands)},
        {"CODESET_BRAND", "CSBR_ID, CSBR_DEVBR_ID, CSBR_CDS_ID", links(rows.codeSetBrands)},
        {"FUNCTION_CODESET", "FUNCDS_CSBR_ID, FUNCDS_FUN_ID", std::move(functionCodeSets)},
        {"FUNCTION_CODES", "FUNCOD_CDS_ID, FUNCOD_FUN_ID, FUNCOD_IR_CODE", std::move(codes)},
    };
}

// A value as an SQL literal: numbers as they are, texts quoted with their quotes doubled.
std::string Literal(const QVariant& value) {
    // Anything that is not a string is one of the int32 keys and is written as a decimal number,
    // so 42 becomes 42.
    if (value.typeId() != QMetaType::QString)
        return std::to_string(value.toInt());
    std::string text = "'";
    // Every quote is doubled, so O'Neil becomes 'O''Neil'.
    for (const char c : value.toString().toLatin1())
        text += c == '\'' ? std::string("''") : std::string(1, c);
    return text + "'";
}

// One marker for each column, so a count of 3 gives "?, ?, ?".
std::string Placeholders(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += i ? ", ?" : "?";
    return text;
}

bool InsertTable(QSqlDatabase& database, const Table& table, std::string& error) {
    // An empty table prepares no statement at all.
    if (table.rows.empty())
        return true;
    QSqlQuery query(database);
    // The marker count comes from the first row; every row that Tables builds for a table has the
    // same size.
    const std::string sql = std::string("INSERT INTO ") + table.name + " (" + table.columns +
                            ") VALUES (" + Placeholders(table.rows.front().size()) + ")";
    if (!query.prepare(QString::fromStdString(sql))) {
        error = std::string(table.name) + ": " + query.lastError().text().toStdString();
        return false;
    }
    // The one prepared statement is reused, with each row's values bound again by position; the
    // first row that fails stops the loop, and the error names its table.
    for (const Row& row : table.rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            query.bindValue(int(i), row[i]);
        if (!query.exec()) {
            error = std::string(table.name) + ": " + query.lastError().text().toStdString();
            return false;
        }
    }
    return true;
}

} // namespace

bool CIrCodeRows::Insert(QSqlDatabase& database, std::string& error) const {
    return CSqlScript::InTransaction(
        database,
        [&](std::string& reason) {
            for (const Table& table : Tables(*this)) {
                if (!InsertTable(database, table, reason))
                    return false;
            }
            return true;
        },
        error);
}

std::string CIrCodeRows::ToSqlScript() const {
    std::string script;
    for (const Table& table : Tables(*this)) {
        // With RowsPerStatement at 200, a table of 450 rows gives three statements of 200, 200 and
        // 50 rows.
        for (std::size_t first = 0; first < table.rows.size(); first += RowsPerStatement) {
            script +=
                std::string("INSERT INTO ") + table.name + " (" + table.columns + ") VALUES\n";
            const std::size_t end = std::min(table.rows.size(), first + RowsPerStatement);
            for (std::size_t i = first; i < end; ++i) {
                std::string line = "(";
                for (std::size_t column = 0; column < table.rows[i].size(); ++column)
                    line += (column ? ", " : "") + Literal(table.rows[i][column]);
                // Only the last row of a batch closes its statement with ");".
                script += line + (i + 1 == end ? ");\n" : "),\n");
            }
        }
    }
    return script;
}

/*
 * Keeps the table list in one static vector and runs three operations over it. Check probes each
 * table's columns with a query that reads no rows, then requires the GENERAL row with GEN_ID 0.
 * CopyRows copies every table, in list order, inside one transaction of the target. Dump writes
 * every row as text separated by bars. SelectAll sorts by the first column, so copies and dumps
 * both go in identifier order.
 */
#include "GallerySchema.h"

#include "GallerySql.h"

#include <QSqlQuery>
#include <QSqlRecord>

const std::vector<CGallerySchema::Table>& CGallerySchema::Tables() {
    // Each columnCount must equal the number of names in its columns text: CopyRows binds that
    // many marks and reads that many values.
    static const std::vector<Table> tables{
        {"GENERAL", "GEN_ID, GEN_DEFAULT_BUTTON_ID, GEN_DB_VERSION", 3},
        {"CATEGORIES", "CAT_ID, CAT_NAME", 2},
        {"GRP_CAT", "GC_ID, GC_GRP_ID, GC_CAT_ID", 3},
        {"BITMAPS", "BMP_ID, BMP_FILENAME", 2},
        {"CAT_BMP", "CBM_ID, CBM_CAT_ID, CBM_BMP_ID", 3},
        {"BUTTONS",
         "BUT_ID, BUT_LABEL, BUT_WIDTH, BUT_HEIGHT, BUT_FONTSIZE, BUT_GID, BUT_FUNCTION_ID,"
         " BUT_CLR_ACT_TEXT_RELEASED, BUT_CLR_ACT_TEXT_PRESSED, BUT_CLR_IACT_TEXT_RELEASED,"
         " BUT_CLR_IACT_TEXT_PRESSED, BUT_CLR_ACT_BACK_RELEASED, BUT_CLR_ACT_BACK_PRESSED,"
         " BUT_CLR_IACT_BACK_RELEASED, BUT_CLR_IACT_BACK_PRESSED, BUT_BMP_ACT_RELEASED,"
         " BUT_BMP_ACT_PRESSED, BUT_BMP_IACT_RELEASED, BUT_BMP_IACT_PRESSED",
         19},
        {"CAT_BUT", "CBU_ID, CBU_CAT_ID, CBU_BUT_ID, CBU_ORDERNR", 4},
        {"ACTIONS",
         "ACT_ID, ACT_TYPE, ACT_ORDERNR, ACT_IRCODE_TYPE, ACT_DURATION_TYPE, ACT_FREQUENCY,"
         " ACT_DURATION, ACT_VOLUME",
         8},
        {"BUT_ACT", "BUT_ACT_ID, BA_BUT_ID, BA_ACT_ID", 3},
        {"CODES", "COD_ID, COD_CODE", 2},
        {"ACT_COD", "ACO_ID, ACO_ACT_ID, ACO_COD_ID, ACO_ORDERNR", 4},
    };
    return tables;
}

namespace {

std::string SelectAll(const CGallerySchema::Table& table) {
    const std::string columns = table.columns;
    // The sort column is the text before the first comma, e.g. "CAT_ID, CAT_NAME" sorts by CAT_ID.
    return "SELECT " + columns + " FROM " + table.name + " ORDER BY " +
           columns.substr(0, columns.find(','));
}

} // namespace

bool CGallerySchema::Check(CGallerySql& sql) {
    for (const Table& table : Tables()) {
        // WHERE 1 = 0 reads nothing, so the statement fails only when the table or a column is
        // missing.
        const std::string statement =
            std::string("SELECT ") + table.columns + " FROM " + table.name + " WHERE 1 = 0";
        if (!sql.Exec(statement.c_str()))
            return sql.Fail(std::string("not a gallery database: the table ") + table.name +
                            " or one of its columns is missing");
    }
    QSqlQuery query(sql.Database());
    if (!sql.Exec(query, "SELECT GEN_ID FROM GENERAL WHERE GEN_ID = 0"))
        return false;
    if (!query.next())
        return sql.Fail("not a gallery database: the GENERAL row is missing");
    return true;
}

bool CGallerySchema::CopyRows(CGallerySql& source, CGallerySql& target) {
    return target.Transaction([&] {
        // Any GENERAL row the target already holds goes first, so the copy leaves only the
        // source's row.
        if (!target.Exec("DELETE FROM GENERAL"))
            return false;
        for (const Table& table : Tables()) {
            QSqlQuery rows(source.Database());
            if (!source.Exec(rows, SelectAll(table).c_str()))
                return target.Fail(source.GetLastError());
            std::string marks;
            // Three columns give "?, ?, ?".
            for (int i = 0; i < table.columnCount; ++i)
                marks += i == 0 ? "?" : ", ?";
            const std::string insert = std::string("INSERT INTO ") + table.name + " (" +
                                       table.columns + ") VALUES (" + marks + ")";
            while (rows.next()) {
                QVariantList values;
                for (int i = 0; i < table.columnCount; ++i)
                    values << rows.value(i);
                // A failed insert ends the work with false, and Transaction rolls back every row
                // inserted so far.
                if (!target.Exec(insert.c_str(), values))
                    return false;
            }
        }
        return true;
    });
}

bool CGallerySchema::Dump(CGallerySql& sql, std::string& text) {
    text.clear();
    for (const Table& table : Tables()) {
        QSqlQuery rows(sql.Database());
        if (!sql.Exec(rows, SelectAll(table).c_str()))
            return false;
        while (rows.next()) {
            text += table.name;
            for (int i = 0; i < table.columnCount; ++i)
                text += "|" + rows.value(i).toString().toStdString();
            text += "\n";
        }
    }
    return true;
}

/*
 * Runs the read-only queries of the IR code database over a connection that CCeDatabase owns,
 * asking it for the QSqlDatabase on every call so that a closed or reopened connection is seen.
 * Lists go through ReadList, which maps each row's first column to a Latin-1 name and its second
 * to a key; lookups go through ReadIds, which reads the first row's leading columns into Ids. Both
 * use Run to prepare, bind and execute, and Fail to keep the reason in m_lastError and write it to
 * the trace log. A query that runs clears the reason.
 */
#include "IrCodeDatabase.h"

#include "CeDatabase.h"
#include "TraceLog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <utility>

namespace {

// The joins walk device type -> device-brand -> code-set-brand -> function, as the tables link.
#define IRDB_BRAND_JOIN " FROM DEVICE_BRAND JOIN BRANDS ON BR_ID = DEVBR_BR_ID"
// A device-brand row links one device type to one brand, a code-set-brand row links that pair to a
// code set, and a function-codeset row links a code-set-brand row to a function.
#define IRDB_CODESET_JOIN                                                                          \
    " FROM DEVICE_BRAND JOIN CODESET_BRAND ON CSBR_DEVBR_ID = DEVBR_ID"                            \
    " JOIN CODESETS ON CDS_ID = CSBR_CDS_ID"
#define IRDB_FUNCTION_JOIN                                                                         \
    IRDB_CODESET_JOIN " JOIN FUNCTION_CODESET ON FUNCDS_CSBR_ID = CSBR_ID"                         \
                      " JOIN FUNCTIONS ON FUN_ID = FUNCDS_FUN_ID"
// Starting from DEVICES lets one row carry the published *_UEI_ID columns of device, brand and
// code set, for matching or reading them together.
#define IRDB_ALL_JOIN                                                                              \
    " FROM DEVICES JOIN DEVICE_BRAND ON DEVBR_DEV_ID = DEV_ID"                                     \
    " JOIN BRANDS ON BR_ID = DEVBR_BR_ID"                                                          \
    " JOIN CODESET_BRAND ON CSBR_DEVBR_ID = DEVBR_ID"                                              \
    " JOIN CODESETS ON CDS_ID = CSBR_CDS_ID"
#define IRDB_ALL_FUNCTION_JOIN                                                                     \
    IRDB_ALL_JOIN " JOIN FUNCTION_CODESET ON FUNCDS_CSBR_ID = CSBR_ID"                             \
                  " JOIN FUNCTIONS ON FUN_ID = FUNCDS_FUN_ID"

// Ordering by name and then by key keeps the order fixed when two rows share a name.
constexpr const char* DevicesSql = "SELECT DEV_NAME, DEV_ID FROM DEVICES ORDER BY DEV_NAME, DEV_ID";
constexpr const char* BrandsSql =
    "SELECT BR_NAME, BR_ID" IRDB_BRAND_JOIN " WHERE DEVBR_DEV_ID = ? ORDER BY BR_NAME, BR_ID";
constexpr const char* CodeSetsSql =
    "SELECT CDS_NAME, CDS_ID" IRDB_CODESET_JOIN " WHERE DEVBR_DEV_ID = ? AND DEVBR_BR_ID = ?"
    " ORDER BY CDS_NAME, CDS_ID";
constexpr const char* FunctionsSql =
    "SELECT FUN_NAME, FUN_ID" IRDB_FUNCTION_JOIN " WHERE DEVBR_DEV_ID = ? AND DEVBR_BR_ID = ?"
    " AND CSBR_CDS_ID = ? ORDER BY FUN_NAME, FUN_ID";
// The code is read by code set and function alone, with no device or brand; a pair with no row
// gives an empty string.
constexpr const char* CodeSql = "SELECT FUNCOD_IR_CODE FROM FUNCTION_CODES"
                                " WHERE FUNCOD_CDS_ID = ? AND FUNCOD_FUN_ID = ?";
// "First row found": the lowest keys, so that both servers answer the same row.
constexpr const char* KeysSql = "SELECT DEV_ID, BR_ID, CDS_ID" IRDB_ALL_JOIN
                                " WHERE DEV_UEI_ID = ? AND BR_UEI_ID = ? AND CDS_UEI_ID = ?"
                                " ORDER BY DEV_ID, BR_ID, CDS_ID LIMIT 1";
constexpr const char* FunctionKeysSql =
    "SELECT DEV_ID, BR_ID, CDS_ID, FUN_ID" IRDB_ALL_FUNCTION_JOIN
    " WHERE DEV_UEI_ID = ? AND BR_UEI_ID = ? AND CDS_UEI_ID = ? AND FUN_UEI_ID = ?"
    " ORDER BY DEV_ID, BR_ID, CDS_ID, FUN_ID LIMIT 1";
// Ordered by the link rows, so when several link rows join the same three keys, the lowest link
// decides the published identifiers answered.
constexpr const char* PublishedSql =
    "SELECT DEV_UEI_ID, BR_UEI_ID, CDS_UEI_ID" IRDB_ALL_JOIN
    " WHERE DEVBR_DEV_ID = ? AND DEVBR_BR_ID = ? AND CSBR_CDS_ID = ?"
    " ORDER BY DEVBR_ID, CSBR_ID LIMIT 1";
constexpr const char* FunctionPublishedSql =
    "SELECT DEV_UEI_ID, BR_UEI_ID, CDS_UEI_ID, FUN_UEI_ID" IRDB_ALL_FUNCTION_JOIN
    " WHERE DEVBR_DEV_ID = ? AND DEVBR_BR_ID = ? AND CSBR_CDS_ID = ? AND FUNCDS_FUN_ID = ?"
    " ORDER BY DEVBR_ID, CSBR_ID LIMIT 1";

// The tables with the columns the queries read.
constexpr std::pair<const char*, const char*> SchemaChecks[] = {
    {"DEVICES", "SELECT DEV_ID, DEV_UEI_ID, DEV_NAME FROM DEVICES WHERE 1 = 0"},
    {"BRANDS", "SELECT BR_ID, BR_UEI_ID, BR_NAME FROM BRANDS WHERE 1 = 0"},
    {"DEVICE_BRAND", "SELECT DEVBR_ID, DEVBR_DEV_ID, DEVBR_BR_ID FROM DEVICE_BRAND WHERE 1 = 0"},
    {"CODESETS", "SELECT CDS_ID, CDS_UEI_ID, CDS_NAME FROM CODESETS WHERE 1 = 0"},
    {"CODESET_BRAND", "SELECT CSBR_ID, CSBR_DEVBR_ID, CSBR_CDS_ID FROM CODESET_BRAND WHERE 1 = 0"},
    {"FUNCTIONS", "SELECT FUN_ID, FUN_UEI_ID, FUN_NAME FROM FUNCTIONS WHERE 1 = 0"},
    {"FUNCTION_CODESET", "SELECT FUNCDS_CSBR_ID, FUNCDS_FUN_ID FROM FUNCTION_CODESET WHERE 1 = 0"},
};

} // namespace

CIrCodeDatabase::CIrCodeDatabase(CCeDatabase& database, CTraceLog* log)
    : m_database(database), m_log(log) {}

void CIrCodeDatabase::Trace(const char* operation) const {
    if (m_log)
        m_log->Write(CTraceLog::Routine, std::string("CIrCodeDatabase::") + operation);
}

bool CIrCodeDatabase::Fail(const char* operation, const std::string& reason) {
    // With a data source name, e.g. QM140DAT, the reason reads "QM140DAT: <reason>"; without one,
    // the reason stands alone.
    m_lastError = m_database.GetDSN().empty() ? reason : m_database.GetDSN() + ": " + reason;
    if (m_log)
        m_log->WriteError(std::string("CIrCodeDatabase::") + operation + ": " + m_lastError);
    return false;
}

bool CIrCodeDatabase::Run(QSqlQuery& query, const char* operation, const char* sql,
                          const std::vector<std::int32_t>& values) {
    // Forward-only lets the driver stream the rows, since each query is read once from the top.
    query.setForwardOnly(true);
    if (!query.prepare(QString::fromLatin1(sql)))
        return Fail(operation, query.lastError().text().toStdString());
    // Values bind by position to the '?' marks, so the vector must list them in the order the SQL
    // names them, e.g. device then brand for CodeSetsSql.
    for (const std::int32_t value : values)
        query.addBindValue(value);
    if (!query.exec())
        return Fail(operation, query.lastError().text().toStdString());
    // Clearing here makes Failed reflect only the latest query.
    m_lastError.clear();
    return true;
}

// A NULL column, or one that does not convert to an int, gives -1, the same value as "not known"
// in Ids.
std::int32_t CIrCodeDatabase::IdValue(const QVariant& value) {
    bool ok = false;
    const int id = value.toInt(&ok);
    return value.isNull() || !ok ? -1 : id;
}

// Each check selects the needed columns with WHERE 1 = 0, so it returns no rows but fails when a
// table or column is absent; the first failing table stops the check and is named in the reason.
bool CIrCodeDatabase::CheckSchema() {
    Trace("CheckSchema");
    QSqlDatabase* database = m_database.GetDatabase();
    if (!database)
        return Fail("CheckSchema", "the IR code database is not open");
    for (const auto& [table, sql] : SchemaChecks) {
        QSqlQuery query(*database);
        if (!query.exec(QString::fromLatin1(sql)))
            return Fail("CheckSchema", std::string("not an IR code database: the table ") + table +
                                           " or one of its columns is missing (" +
                                           query.lastError().text().toStdString() + ")");
    }
    m_lastError.clear();
    return true;
}

CIrCodeDatabase::List CIrCodeDatabase::ReadList(const char* operation, const char* sql,
                                                const std::vector<std::int32_t>& values) {
    Trace(operation);
    QSqlDatabase* database = m_database.GetDatabase();
    if (!database) {
        Fail(operation, "the IR code database is not open");
        return {};
    }
    QSqlQuery query(*database);
    if (!Run(query, operation, sql, values))
        return {};
    List list;
    // Names are taken as Latin-1 bytes; a character outside Latin-1 does not survive the
    // conversion unchanged.
    while (query.next())
        list.push_back(
            {query.value(0).toString().toLatin1().toStdString(), IdValue(query.value(1))});
    // An error met while stepping through the rows discards the rows already read, so a partial
    // list is never answered.
    if (query.lastError().isValid()) {
        Fail(operation, query.lastError().text().toStdString());
        return {};
    }
    return list;
}

CIrCodeDatabase::Ids CIrCodeDatabase::ReadIds(const char* operation, const char* sql,
                                              const std::vector<std::int32_t>& values,
                                              int columns) {
    Trace(operation);
    QSqlDatabase* database = m_database.GetDatabase();
    if (!database) {
        Fail(operation, "the IR code database is not open");
        return {};
    }
    QSqlQuery query(*database);
    // No row is no failure: the Ids stay -1 and m_lastError stays cleared by Run. A reason Run
    // already kept is not overwritten; only an error raised by next() is recorded here.
    if (!Run(query, operation, sql, values) || !query.next()) {
        if (query.lastError().isValid() && !Failed())
            Fail(operation, query.lastError().text().toStdString());
        return {};
    }
    Ids ids;
    // columns sets how many fields are filled, in the order device, brand, code set, function;
    // with 3 the function stays -1, and it must not exceed 4, the size of fields.
    std::int32_t* fields[] = {&ids.device, &ids.brand, &ids.codeSet, &ids.function};
    for (int column = 0; column < columns; ++column)
        *fields[column] = IdValue(query.value(column));
    return ids;
}

CIrCodeDatabase::List CIrCodeDatabase::GetDevices() {
    return ReadList("GetDevices", DevicesSql, {});
}

CIrCodeDatabase::List CIrCodeDatabase::GetBrands(std::int32_t device) {
    return ReadList("GetBrands", BrandsSql, {device});
}

CIrCodeDatabase::List CIrCodeDatabase::GetCodeSets(std::int32_t device, std::int32_t brand) {
    return ReadList("GetCodeSets", CodeSetsSql, {device, brand});
}

CIrCodeDatabase::List CIrCodeDatabase::GetFunctions(std::int32_t device, std::int32_t brand,
                                                    std::int32_t codeSet) {
    return ReadList("GetFunctions", FunctionsSql, {device, brand, codeSet});
}

CIrCodeDatabase::Ids CIrCodeDatabase::FindInternalKeys(std::int32_t device, std::int32_t brand,
                                                       std::int32_t codeSet) {
    return ReadIds("FindInternalKeys", KeysSql, {device, brand, codeSet}, 3);
}

CIrCodeDatabase::Ids CIrCodeDatabase::FindInternalKeys(const Ids& published) {
    return ReadIds("FindInternalKeys", FunctionKeysSql,
                   {published.device, published.brand, published.codeSet, published.function}, 4);
}

// Internal keys are matched against the link columns, so a device, brand and code set that are not
// linked give -1 for all.
CIrCodeDatabase::Ids CIrCodeDatabase::FindPublishedIds(std::int32_t device, std::int32_t brand,
                                                       std::int32_t codeSet) {
    return ReadIds("FindPublishedIds", PublishedSql, {device, brand, codeSet}, 3);
}

CIrCodeDatabase::Ids CIrCodeDatabase::FindPublishedIds(const Ids& keys) {
    return ReadIds("FindPublishedIds", FunctionPublishedSql,
                   {keys.device, keys.brand, keys.codeSet, keys.function}, 4);
}

std::string CIrCodeDatabase::GetCode(std::int32_t codeSet, std::int32_t function) {
    Trace("GetCode");
    QSqlDatabase* database = m_database.GetDatabase();
    if (!database) {
        Fail("GetCode", "the IR code database is not open");
        return {};
    }
    QSqlQuery query(*database);
    // An empty string stands both for no code and for a failed query; Failed tells the two apart.
    if (!Run(query, "GetCode", CodeSql, {codeSet, function}) || !query.next())
        return {};
    return query.value(0).toString().toLatin1().toStdString();
}

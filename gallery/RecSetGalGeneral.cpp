/*
 * Reads and sets columns of the GENERAL row whose GEN_ID is 0, through the shared runner.
 */
#include "RecSetGalGeneral.h"

#include "GallerySql.h"

#include <QSqlQuery>

// The statement must select one integer column; a missing row is reported as a failure instead of
// giving a default value.
bool CRecSetGalGeneral::ReadColumn(const char* sql, std::int32_t& value) {
    QSqlQuery query(m_sql.Database());
    if (!m_sql.Exec(query, sql))
        return false;
    if (!query.next())
        return m_sql.Fail("the gallery's GENERAL row is missing");
    return m_sql.Int(query, 0, value);
}

bool CRecSetGalGeneral::GetDefaultButton(std::int32_t& id) {
    return ReadColumn("SELECT GEN_DEFAULT_BUTTON_ID FROM GENERAL WHERE GEN_ID = 0", id);
}

bool CRecSetGalGeneral::SetDefaultButton(std::int32_t id) {
    // The identifier is stored as given; whether such a button exists is not checked.
    return m_sql.Transaction([&] {
        return m_sql.Exec("UPDATE GENERAL SET GEN_DEFAULT_BUTTON_ID = ? WHERE GEN_ID = 0", {id});
    });
}

bool CRecSetGalGeneral::GetVersion(std::int32_t& version) {
    return ReadColumn("SELECT GEN_DB_VERSION FROM GENERAL WHERE GEN_ID = 0", version);
}

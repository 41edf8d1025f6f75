/*
 * Keeps categories: a CATEGORIES row holds the name, and a GRP_CAT row ties the category to a
 * GalleryGroup. Add writes both rows with fresh identifiers in one transaction. Find and List
 * reach categories only through their GRP_CAT row, so a category without one is never returned.
 * Delete also removes the bitmap and button memberships that point at the category.
 */
#include "RecSetGalCategories.h"

#include "GallerySql.h"
#include "GalleryText.h"

#include <QSqlQuery>

bool CRecSetGalCategories::Add(GalleryGroup group, const std::string& name, std::int32_t& id) {
    return m_sql.Transaction([&] {
        // id is assigned even if a later step fails, so callers should trust it only when true is
        // returned.
        id = m_sql.NewId(CGallerySql::Categories);
        const std::int32_t groupRow = id == -1 ? -1 : m_sql.NewId(CGallerySql::CategoryGroups);
        return groupRow != -1 &&
               m_sql.Exec("INSERT INTO CATEGORIES (CAT_ID, CAT_NAME) VALUES (?, ?)",
                          {id, GalleryDbText(name)}) &&
               m_sql.Exec("INSERT INTO GRP_CAT (GC_ID, GC_GRP_ID, GC_CAT_ID) VALUES (?, ?, ?)",
                          {groupRow, std::int32_t(group), id});
    });
}

// Names are compared for exact equality as stored after GalleryDbText.
bool CRecSetGalCategories::Find(GalleryGroup group, const std::string& name, std::int32_t& id) {
    id = -1;
    QSqlQuery query(m_sql.Database());
    if (!m_sql.Exec(query,
                    "SELECT CAT_ID FROM CATEGORIES JOIN GRP_CAT ON GC_CAT_ID = CAT_ID"
                    " WHERE GC_GRP_ID = ? AND CAT_NAME = ? ORDER BY CAT_ID LIMIT 1",
                    {std::int32_t(group), GalleryDbText(name)}))
        return false;
    // No match is not an error: the call answers true with id left at -1.
    return !query.next() || m_sql.Int(query, 0, id);
}

// CAT_ID orders categories that share a name, so repeated calls list them the same way.
bool CRecSetGalCategories::List(GalleryGroup group, std::vector<GalleryCategoryRow>& rows) {
    rows.clear();
    QSqlQuery query(m_sql.Database());
    if (!m_sql.Exec(query,
                    "SELECT CAT_ID, CAT_NAME FROM CATEGORIES JOIN GRP_CAT ON GC_CAT_ID = CAT_ID"
                    " WHERE GC_GRP_ID = ? ORDER BY CAT_NAME, CAT_ID",
                    {std::int32_t(group)}))
        return false;
    while (query.next()) {
        GalleryCategoryRow& row = rows.emplace_back();
        if (!m_sql.Int(query, 0, row.id))
            return false;
        row.name = GalleryModelText(query.value(1));
    }
    return true;
}

bool CRecSetGalCategories::Rename(std::int32_t id, const std::string& name) {
    return m_sql.Transaction([&] {
        return m_sql.Exec("UPDATE CATEGORIES SET CAT_NAME = ? WHERE CAT_ID = ?",
                          {GalleryDbText(name), id});
    });
}

// The category's group is not checked; both CAT_BMP and CAT_BUT memberships are removed, whichever
// group it was in.
bool CRecSetGalCategories::Delete(std::int32_t id) {
    return m_sql.Transaction([&] {
        return m_sql.Exec("DELETE FROM CATEGORIES WHERE CAT_ID = ?", {id}) &&
               m_sql.Exec("DELETE FROM GRP_CAT WHERE GC_CAT_ID = ?", {id}) &&
               m_sql.Exec("DELETE FROM CAT_BMP WHERE CBM_CAT_ID = ?", {id}) &&
               m_sql.Exec("DELETE FROM CAT_BUT WHERE CBU_CAT_ID = ?", {id});
    });
}

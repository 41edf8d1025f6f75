#pragma once

#include "GalleryRows.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CGallerySql;
class QSqlQuery;

// The BITMAPS table with CAT_BMP, the bitmaps' category memberships. Every call answers
// false with the reason in the runner.
class CRecSetGalBitmaps {
public:
    // A bitmap of the walk over the bitmap group: its category's name and its row.
    struct InCategory {
        std::string category;
        GalleryBitmapRow bitmap;
    };

    // A statement with the values bound in order.
    struct Query {
        std::string sql;
        std::vector<std::int32_t> values;
    };

    explicit CRecSetGalBitmaps(CGallerySql& sql) : m_sql(sql) {}

    bool Insert(const GalleryBitmapRow& row);
    bool AddToCategory(std::int32_t category, std::int32_t bitmap);
    // found tells whether the row exists.
    bool Get(std::int32_t id, GalleryBitmapRow& row, bool& found);
    // The bitmaps of a category, in the order they were added.
    bool ListOfCategory(std::int32_t category, std::vector<GalleryBitmapRow>& rows);
    // Every picture of the gallery, once, by identifier ("All"): those in a bitmap category
    // and those no button shows (a picture whose category was deleted stays reachable). A
    // button's own picture is part of its button.
    bool ListAll(std::vector<GalleryBitmapRow>& rows);
    // The identifiers alone, of a category (in the order they were added) or, for -1, of
    // ListAll: what a list needs before it shows a row.
    bool ListIds(std::int32_t category, std::vector<std::int32_t>& ids);
    // Every row of the table, by identifier.
    bool ListRows(std::vector<GalleryBitmapRow>& rows);
    // Every bitmap of the bitmap group with its category, sorted by category name then
    // bitmap: the order an import walks them.
    bool ListByCategoryName(std::vector<InCategory>& rows);
    // Whether a button shows the bitmap.
    bool IsUsedByButton(std::int32_t id, bool& used);
    // Every membership: the category and the bitmap in it.
    bool ListMemberships(std::vector<std::pair<std::int32_t, std::int32_t>>& rows);
    // Whether a category holds the bitmap.
    bool IsInCategory(std::int32_t id, bool& inCategory);
    // The row and its memberships.
    bool Delete(std::int32_t id);
    bool RemoveFromCategory(std::int32_t category, std::int32_t id);

private:
    bool Exec(QSqlQuery& query, const Query& statement);
    bool ReadRows(const Query& statement, std::vector<GalleryBitmapRow>& rows);

    CGallerySql& m_sql;
};

#pragma once

#include "GalleryRows.h"

#include <QVariantList>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CGallerySql;
class QSqlQuery;

// The BUTTONS table with CAT_BUT, the buttons' category memberships and places. Every call
// answers false with the reason in the runner.
class CRecSetGalButtons {
public:
    // A button of the walk over the button group: its category's name and its row.
    struct InCategory {
        std::string category;
        std::int32_t orderNr = 0;
        GalleryButtonRow button;
    };

    explicit CRecSetGalButtons(CGallerySql& sql) : m_sql(sql) {}

    bool Insert(const GalleryButtonRow& row);
    // Puts the button into the category at the given place.
    bool AddToCategory(std::int32_t category, std::int32_t button, std::int32_t orderNr);
    // The place after the last button of the category (0 for an empty one).
    bool NextOrderNr(std::int32_t category, std::int32_t& orderNr);
    bool Get(std::int32_t id, GalleryButtonRow& row, bool& found);
    // The buttons of a category by their places; for -1 every button, by identifier ("All").
    bool ListOfCategory(std::int32_t category, std::vector<GalleryButtonRow>& rows);
    // Every membership: the category and the button in it.
    bool ListMemberships(std::vector<std::pair<std::int32_t, GalleryButtonRow>>& rows);
    // Every button of the button group with its category, sorted by category name then
    // button: the order an import walks them.
    bool ListByCategoryName(std::vector<InCategory>& rows);
    // Every button in a button category, once.
    bool ListIdsInGroup(std::vector<std::int32_t>& ids);
    // The row and its memberships (its actions and bitmaps are the caller's).
    bool Delete(std::int32_t id);

private:
    bool ReadRows(const char* sql, const QVariantList& values, int firstColumn,
                  std::vector<GalleryButtonRow>& rows, std::vector<InCategory>* walk);
    bool ReadRow(const QSqlQuery& query, int first, GalleryButtonRow& row);

    CGallerySql& m_sql;
};

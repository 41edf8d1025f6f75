#pragma once

#include "GalleryRows.h"

#include <cstdint>
#include <map>
#include <vector>

class CGallerySql;
class QSqlQuery;

// A button's actions: ACTIONS rows linked by BUT_ACT, each IR code's bytes as CODES rows
// linked in order by ACT_COD. Every call answers false with the reason in the runner.
class CRecSetGalActions {
public:
    explicit CRecSetGalActions(CGallerySql& sql) : m_sql(sql) {}

    // The button's actions by their order numbers, each with its code bytes in order.
    bool ListOfButton(std::int32_t button, std::vector<GalleryActionRow>& rows);
    // The actions of every button at once, by button: what an import reads.
    bool ListAll(std::map<std::int32_t, std::vector<GalleryActionRow>>& byButton);
    // Adds the actions to the button under new identifiers (the rows' ids are not used);
    // order numbers and code bytes are kept.
    bool AddToButton(std::int32_t button, const std::vector<GalleryActionRow>& rows);
    // Every action of the button with its links and code rows.
    bool DeleteOfButton(std::int32_t button);

private:
    bool ReadCodes(GalleryActionRow& row);
    // The action columns from column first on.
    bool ReadRow(const QSqlQuery& query, int first, GalleryActionRow& row);
    bool AddCodes(std::int32_t action, const std::vector<std::uint8_t>& code);

    CGallerySql& m_sql;
};

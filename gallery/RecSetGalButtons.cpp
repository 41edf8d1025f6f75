/*
 * Reads and writes BUTTONS rows and their CAT_BUT memberships, where CBU_ORDERNR is a button's
 * place in a category. GALLERY_BUTTON_COLUMNS fixes the nineteen-column order: Insert binds values
 * in that order and ReadRow reads them back in the same order. ReadRow starts at a column given by
 * the caller, so joined queries can put category columns first. ReadRows serves both plain lists
 * and the category-name walk, which collects InCategory entries instead of rows. Placing a button
 * takes two steps: NextOrderNr gives the place after the last button, then AddToCategory inserts
 * with it.
 */
#include "RecSetGalButtons.h"

#include "GallerySql.h"
#include "GalleryText.h"

#include <QSqlQuery>

// The columns of a button row, in the order of GalleryButtonRow.
#define GALLERY_BUTTON_COLUMNS                                                                     \
    "BUT_ID, BUT_LABEL, BUT_WIDTH, BUT_HEIGHT, BUT_FONTSIZE, BUT_GID, BUT_FUNCTION_ID,"            \
    " BUT_CLR_ACT_TEXT_RELEASED, BUT_CLR_ACT_TEXT_PRESSED, BUT_CLR_IACT_TEXT_RELEASED,"            \
    " BUT_CLR_IACT_TEXT_PRESSED, BUT_CLR_ACT_BACK_RELEASED, BUT_CLR_ACT_BACK_PRESSED,"             \
    " BUT_CLR_IACT_BACK_RELEASED, BUT_CLR_IACT_BACK_PRESSED, BUT_BMP_ACT_RELEASED,"                \
    " BUT_BMP_ACT_PRESSED, BUT_BMP_IACT_RELEASED, BUT_BMP_IACT_PRESSED"

// The seven scalar values come first, then the elements of textColors, backColors and bitmaps in
// turn; together they must fill the nineteen placeholders. row.id is used as given.
bool CRecSetGalButtons::Insert(const GalleryButtonRow& row) {
    QVariantList values{
        row.id,        GalleryDbText(row.label), row.width, row.height, row.fontSize, row.gid,
        row.functionId};
    for (const auto* group : {&row.textColors, &row.backColors, &row.bitmaps}) {
        for (const std::int32_t value : *group)
            values << value;
    }
    return m_sql.Exec("INSERT INTO BUTTONS (" GALLERY_BUTTON_COLUMNS ") VALUES"
                      " (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      values);
}

// orderNr is stored as given; an existing button at the same place is not moved.
bool CRecSetGalButtons::AddToCategory(std::int32_t category, std::int32_t button,
                                      std::int32_t orderNr) {
    return m_sql.Transaction([&] {
        const std::int32_t id = m_sql.NewId(CGallerySql::CategoryButtons);
        return id != -1 && m_sql.Exec("INSERT INTO CAT_BUT (CBU_ID, CBU_CAT_ID, CBU_BUT_ID,"
                                      " CBU_ORDERNR) VALUES (?, ?, ?, ?)",
                                      {id, category, button, orderNr});
    });
}

// Gives the highest CBU_ORDERNR plus one, so places 0, 1 and 4 give 5 and gaps are kept.
bool CRecSetGalButtons::NextOrderNr(std::int32_t category, std::int32_t& orderNr) {
    orderNr = 0;
    QSqlQuery query(m_sql.Database());
    if (!m_sql.Exec(query,
                    "SELECT CBU_ORDERNR FROM CAT_BUT WHERE CBU_CAT_ID = ?"
                    " ORDER BY CBU_ORDERNR DESC LIMIT 1",
                    {category}))
        return false;
    // An empty category leaves orderNr at 0.
    if (!query.next())
        return true;
    if (!m_sql.Int(query, 0, orderNr))
        return false;
    ++orderNr;
    return true;
}

bool CRecSetGalButtons::ReadRow(const QSqlQuery& query, int first, GalleryButtonRow& row) {
    // The null slot skips the label column in the integer loop, because the label is text and is
    // read separately below.
    std::int32_t* fields[] = {&row.id,       nullptr,  &row.width,     &row.height,
                              &row.fontSize, &row.gid, &row.functionId};
    for (int column = 0; column < 7; ++column) {
        if (fields[column] && !m_sql.Int(query, first + column, *fields[column]))
            return false;
    }
    row.label = GalleryModelText(query.value(first + 1));
    // The colour and bitmap groups start seven columns after first; with first = 2, the identifier
    // is column 2, the label column 3, and textColors begins at column 9.
    int column = first + 7;
    for (auto* group : {&row.textColors, &row.backColors, &row.bitmaps}) {
        for (std::int32_t& value : *group) {
            if (!m_sql.Int(query, column++, value))
                return false;
        }
    }
    return true;
}

// With walk set, each row becomes an InCategory entry and rows stays empty. Columns 0 and 1 must
// then be the category name and CBU_ORDERNR, and firstColumn must be 2.
bool CRecSetGalButtons::ReadRows(const char* sql, const QVariantList& values, int firstColumn,
                                 std::vector<GalleryButtonRow>& rows,
                                 std::vector<InCategory>* walk) {
    rows.clear();
    QSqlQuery query(m_sql.Database());
    if (!m_sql.Exec(query, sql, values))
        return false;
    while (query.next()) {
        GalleryButtonRow row;
        if (!ReadRow(query, firstColumn, row))
            return false;
        if (walk) {
            InCategory& entry = walk->emplace_back();
            entry.category = GalleryModelText(query.value(0));
            if (!m_sql.Int(query, 1, entry.orderNr))
                return false;
            entry.button = row;
        } else
            rows.push_back(row);
    }
    return true;
}

// When nothing matches, found is false and row is left unchanged.
bool CRecSetGalButtons::Get(std::int32_t id, GalleryButtonRow& row, bool& found) {
    std::vector<GalleryButtonRow> rows;
    if (!ReadRows("SELECT " GALLERY_BUTTON_COLUMNS " FROM BUTTONS WHERE BUT_ID = ?", {id}, 0, rows,
                  nullptr))
        return false;
    found = !rows.empty();
    if (found)
        row = rows.front();
    return true;
}

bool CRecSetGalButtons::ListOfCategory(std::int32_t category, std::vector<GalleryButtonRow>& rows) {
    // Only -1 means every button; a category is ordered by place, with CBU_ID breaking ties
    // between equal places.
    if (category == -1)
        return ReadRows("SELECT " GALLERY_BUTTON_COLUMNS " FROM BUTTONS ORDER BY BUT_ID", {}, 0,
                        rows, nullptr);
    return ReadRows("SELECT " GALLERY_BUTTON_COLUMNS " FROM BUTTONS JOIN CAT_BUT ON"
                    " CBU_BUT_ID = BUT_ID WHERE CBU_CAT_ID = ? ORDER BY CBU_ORDERNR, CBU_ID",
                    {category}, 0, rows, nullptr);
}

bool CRecSetGalButtons::ListMemberships(
    std::vector<std::pair<std::int32_t, GalleryButtonRow>>& rows) {
    rows.clear();
    QSqlQuery query(m_sql.Database());
    if (!m_sql.Exec(query, "SELECT CBU_CAT_ID, " GALLERY_BUTTON_COLUMNS
                           " FROM CAT_BUT JOIN BUTTONS ON BUT_ID = CBU_BUT_ID ORDER BY CBU_ID"))
        return false;
    while (query.next()) {
        auto& [category, row] = rows.emplace_back();
        // Column 0 is the category, so the button columns are read from column 1.
        if (!m_sql.Int(query, 0, category) || !ReadRow(query, 1, row))
            return false;
    }
    return true;
}

bool CRecSetGalButtons::ListByCategoryName(std::vector<InCategory>& rows) {
    rows.clear();
    // ReadRows clears only its rows argument, which is this unused vector; the walk itself is
    // cleared above.
    std::vector<GalleryButtonRow> unused;
    return ReadRows("SELECT CAT_NAME, CBU_ORDERNR, " GALLERY_BUTTON_COLUMNS " FROM GRP_CAT"
                    " JOIN CATEGORIES ON CAT_ID = GC_CAT_ID JOIN CAT_BUT ON CBU_CAT_ID = CAT_ID"
                    " JOIN BUTTONS ON BUT_ID = CBU_BUT_ID WHERE GC_GRP_ID = ?"
                    " ORDER BY CAT_NAME ASC, CBU_BUT_ID ASC, CBU_ID ASC",
                    {std::int32_t(GalleryGroup::Buttons)}, 2, unused, &rows);
}

// DISTINCT lists a button that belongs to several button categories only once.
bool CRecSetGalButtons::ListIdsInGroup(std::vector<std::int32_t>& ids) {
    ids.clear();
    QSqlQuery query(m_sql.Database());
    if (!m_sql.Exec(query,
                    "SELECT DISTINCT CBU_BUT_ID FROM CAT_BUT JOIN GRP_CAT ON GC_CAT_ID ="
                    " CBU_CAT_ID WHERE GC_GRP_ID = ? ORDER BY CBU_BUT_ID",
                    {std::int32_t(GalleryGroup::Buttons)}))
        return false;
    while (query.next()) {
        if (!m_sql.Int(query, 0, ids.emplace_back()))
            return false;
    }
    return true;
}

// Memberships go before the row; the button's actions and the bitmaps it shows are not touched.
bool CRecSetGalButtons::Delete(std::int32_t id) {
    return m_sql.Exec("DELETE FROM CAT_BUT WHERE CBU_BUT_ID = ?", {id}) &&
           m_sql.Exec("DELETE FROM BUTTONS WHERE BUT_ID = ?", {id});
}

/*
 * Reads and changes bitmaps and their CAT_BMP category memberships through the shared runner.
 * Listing builds a Query (SQL text plus integer values bound in order), and Exec and ReadRows run
 * it. Because of this, ListOfCategory, ListAll and ListIds share one definition of which bitmaps a
 * list holds and in what order. The "All" list is fixed by the SHOWN_BY_BUTTONS and ALL_BITMAPS
 * macros: bitmaps in a bitmap-group category plus bitmaps that no button shows. Delete removes a
 * bitmap's membership rows before its BITMAPS row.
 */
#include "RecSetGalBitmaps.h"

#include "GallerySql.h"
#include "GalleryText.h"

#include <QSqlQuery>
#include <optional>

// Every picture a button shows, read once rather than per picture.
#define SHOWN_BY_BUTTON(column) "SELECT " column " FROM BUTTONS WHERE " column " IS NOT NULL"
// UNION yields each shown identifier once. The IS NOT NULL filter matters because a NULL inside a
// NOT IN list makes the test unknown for every row, so ALL_BITMAPS would then match only category
// members.
#define SHOWN_BY_BUTTONS                                                                           \
    SHOWN_BY_BUTTON("BUT_BMP_ACT_RELEASED")                                                        \
    " UNION " SHOWN_BY_BUTTON("BUT_BMP_ACT_PRESSED") " UNION " SHOWN_BY_BUTTON(                    \
        "BUT_BMP_IACT_RELEASED") " UNION " SHOWN_BY_BUTTON("BUT_BMP_IACT_PRESSED")

// The condition of "All", with the bitmap group bound: in a bitmap category, or shown by no
// button.
#define ALL_BITMAPS                                                                                \
    "(BMP_ID IN (SELECT CBM_BMP_ID FROM CAT_BMP JOIN GRP_CAT ON GC_CAT_ID = CBM_CAT_ID"            \
    " WHERE GC_GRP_ID = ?) OR BMP_ID NOT IN (" SHOWN_BY_BUTTONS "))"

namespace {

// The columns of the bitmaps a list shows: of a category in the order they were added, or of
// "All" (no category) by identifier.
CRecSetGalBitmaps::Query Listing(const char* columns, std::optional<std::int32_t> category) {
    // columns is spliced into the SQL as text; the callers here pass only constants.
    const std::string select = std::string("SELECT ") + columns + " FROM BITMAPS ";
    // For "All", the single bound value is the bitmap group, which fills the one placeholder in
    // ALL_BITMAPS.
    if (!category)
        return {select + "WHERE " ALL_BITMAPS " ORDER BY BMP_ID",
                {std::int32_t(GalleryGroup::Bitmaps)}};
    // A category list is ordered by CBM_ID, the membership row's identifier.
    return {select + "JOIN CAT_BMP ON CBM_BMP_ID = BMP_ID WHERE CBM_CAT_ID = ? ORDER BY CBM_ID",
            {*category}};
}

// The order must match ReadRows, which reads column 0 as the identifier and column 1 as the file
// name.
constexpr const char* RowColumns = "BMP_ID, BMP_FILENAME";

} // namespace

// Uses row.id as given, whereas AddToCategory takes a new identifier from NewId.
bool CRecSetGalBitmaps::Insert(const GalleryBitmapRow& row) {
    return m_sql.Exec("INSERT INTO BITMAPS (BMP_ID, BMP_FILENAME) VALUES (?, ?)",
                      {row.id, GalleryDbText(row.fileName)});
}

bool CRecSetGalBitmaps::AddToCategory(std::int32_t category, std::int32_t bitmap) {
    // Duplicates are not checked; adding the same bitmap twice gives two CAT_BMP rows, and the
    // category then lists it twice.
    return m_sql.Transaction([&] {
        const std::int32_t id = m_sql.NewId(CGallerySql::CategoryBitmaps);
        return id != -1 &&
               m_sql.Exec("INSERT INTO CAT_BMP (CBM_ID, CBM_CAT_ID, CBM_BMP_ID) VALUES (?, ?, ?)",
                          {id, category, bitmap});
    });
}

// Copies the integer values into a QVariantList in order, so they bind to the placeholders left to
// right.
bool CRecSetGalBitmaps::Exec(QSqlQuery& query, const Query& statement) {
    QVariantList bound;
    for (const std::int32_t value : statement.values)
        bound << value;
    return m_sql.Exec(query, statement.sql.c_str(), bound);
}

// rows is cleared first; the file name goes through GalleryModelText, and only the identifier can
// fail the read.
bool CRecSetGalBitmaps::ReadRows(const Query& statement, std::vector<GalleryBitmapRow>& rows) {
    rows.clear();
    QSqlQuery query(m_sql.Database());
    if (!Exec(query, statement))
        return false;
    while (query.next()) {
        GalleryBitmapRow& row = rows.emplace_back();
        if (!m_sql.Int(query, 0, row.id))
            return false;
        row.fileName = GalleryModelText(query.value(1));
    }
    return true;
}

// When nothing matches, found is false and row is left unchanged.
bool CRecSetGalBitmaps::Get(std::int32_t id, GalleryBitmapRow& row, bool& found) {
    std::vector<GalleryBitmapRow> rows;
    if (!ReadRows({"SELECT BMP_ID, BMP_FILENAME FROM BITMAPS WHERE BMP_ID = ?", {id}}, rows))
        return false;
    found = !rows.empty();
    if (found)
        row = rows.front();
    return true;
}

bool CRecSetGalBitmaps::ListOfCategory(std::int32_t category, std::vector<GalleryBitmapRow>& rows) {
    return ReadRows(Listing(RowColumns, category), rows);
}

bool CRecSetGalBitmaps::ListAll(std::vector<GalleryBitmapRow>& rows) {
    return ReadRows(Listing(RowColumns, std::nullopt), rows);
}

bool CRecSetGalBitmaps::ListIds(std::int32_t category, std::vector<std::int32_t>& ids) {
    ids.clear();
    QSqlQuery query(m_sql.Database());
    // Only -1 means "All"; any other value, including another negative one, is treated as a
    // category identifier.
    if (!Exec(query, Listing("BMP_ID", category == -1 ? std::nullopt : std::optional(category))))
        return false;
    while (query.next()) {
        if (!m_sql.Int(query, 0, ids.emplace_back()))
            return false;
    }
    return true;
}

// Unlike ListAll, this includes bitmaps that only a button shows.
bool CRecSetGalBitmaps::ListRows(std::vector<GalleryBitmapRow>& rows) {
    return ReadRows({"SELECT BMP_ID, BMP_FILENAME FROM BITMAPS ORDER BY BMP_ID", {}}, rows);
}

// A bitmap in two bitmap categories appears once under each name; a bitmap in no category does not
// appear. Ties on name are ordered by bitmap id, then by membership id.
bool CRecSetGalBitmaps::ListByCategoryName(std::vector<InCategory>& rows) {
    rows.clear();
    QSqlQuery query(m_sql.Database());
    if (!m_sql.Exec(query,
                    "SELECT CAT_NAME, BMP_ID, BMP_FILENAME FROM GRP_CAT"
                    " JOIN CATEGORIES ON CAT_ID = GC_CAT_ID JOIN CAT_BMP ON CBM_CAT_ID = CAT_ID"
                    " JOIN BITMAPS ON BMP_ID = CBM_BMP_ID WHERE GC_GRP_ID = ?"
                    " ORDER BY CAT_NAME ASC, CBM_BMP_ID ASC, CBM_ID ASC",
                    {std::int32_t(GalleryGroup::Bitmaps)}))
        return false;
    while (query.next()) {
        InCategory& row = rows.emplace_back();
        row.category = GalleryModelText(query.value(0));
        if (!m_sql.Int(query, 1, row.bitmap.id))
            return false;
        row.bitmap.fileName = GalleryModelText(query.value(2));
    }
    return true;
}

// The same id is bound four times, once per picture column; LIMIT 1 because only existence
// matters.
bool CRecSetGalBitmaps::IsUsedByButton(std::int32_t id, bool& used) {
    QSqlQuery query(m_sql.Database());
    if (!m_sql.Exec(query,
                    "SELECT BUT_ID FROM BUTTONS WHERE BUT_BMP_ACT_RELEASED = ?"
                    " OR BUT_BMP_ACT_PRESSED = ? OR BUT_BMP_IACT_RELEASED = ?"
                    " OR BUT_BMP_IACT_PRESSED = ? LIMIT 1",
                    {id, id, id, id}))
        return false;
    used = query.next();
    return true;
}

// Ordered by CBM_ID, so memberships come back in the order of their identifiers.
bool CRecSetGalBitmaps::ListMemberships(std::vector<std::pair<std::int32_t, std::int32_t>>& rows) {
    rows.clear();
    QSqlQuery query(m_sql.Database());
    if (!m_sql.Exec(query, "SELECT CBM_CAT_ID, CBM_BMP_ID FROM CAT_BMP ORDER BY CBM_ID"))
        return false;
    while (query.next()) {
        auto& [category, bitmap] = rows.emplace_back();
        if (!m_sql.Int(query, 0, category) || !m_sql.Int(query, 1, bitmap))
            return false;
    }
    return true;
}

bool CRecSetGalBitmaps::IsInCategory(std::int32_t id, bool& inCategory) {
    QSqlQuery query(m_sql.Database());
    if (!m_sql.Exec(query, "SELECT CBM_ID FROM CAT_BMP WHERE CBM_BMP_ID = ? LIMIT 1", {id}))
        return false;
    inCategory = query.next();
    return true;
}

// Memberships go before the row. Button columns that show the bitmap are left as they are;
// IsUsedByButton lets a caller check that first.
bool CRecSetGalBitmaps::Delete(std::int32_t id) {
    return m_sql.Exec("DELETE FROM CAT_BMP WHERE CBM_BMP_ID = ?", {id}) &&
           m_sql.Exec("DELETE FROM BITMAPS WHERE BMP_ID = ?", {id});
}

// Removes every membership row of that pair, duplicates included.
bool CRecSetGalBitmaps::RemoveFromCategory(std::int32_t category, std::int32_t id) {
    return m_sql.Exec("DELETE FROM CAT_BMP WHERE CBM_CAT_ID = ? AND CBM_BMP_ID = ?",
                      {category, id});
}

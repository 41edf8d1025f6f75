/*
 * Reads and writes a button's actions across ACTIONS, BUT_ACT, ACT_COD and CODES through the
 * shared CGallerySql runner. ListOfButton reads a button's action rows and then fills each row's
 * code bytes with one query per action. ListAll instead reads every code byte in a single pass
 * into a map keyed by action, then attaches the bytes while it walks every button link.
 * AddToButton writes link, action and code rows under fresh identifiers inside one Transaction
 * call. DeleteOfButton lists the button's actions first, because their identifiers are the only
 * way to reach the code rows.
 */
#include "RecSetGalActions.h"

#include "GallerySql.h"

#include <QSqlQuery>

// Appends to row.code without clearing it, so it expects a row whose code is still empty, as the
// freshly emplaced rows of ListOfButton are.
bool CRecSetGalActions::ReadCodes(GalleryActionRow& row) {
    QSqlQuery query(m_sql.Database());
    // ACO_ORDERNR gives the byte order; ACO_ID breaks ties so the result is the same on every
    // read.
    if (!m_sql.Exec(query,
                    "SELECT COD_CODE FROM ACT_COD JOIN CODES ON COD_ID = ACO_COD_ID"
                    " WHERE ACO_ACT_ID = ? ORDER BY ACO_ORDERNR ASC, ACO_ID ASC",
                    {row.id}))
        return false;
    while (query.next()) {
        std::int32_t byte = 0;
        if (!m_sql.Int(query, 0, byte))
            return false;
        // Out-of-range values fail instead of being cast, since the cast would wrap them (256
        // would become 0).
        if (byte < 0 || byte > 255)
            return m_sql.Fail("the code byte " + std::to_string(byte) + " of the action " +
                              std::to_string(row.id) + " is not a byte");
        row.code.push_back(static_cast<std::uint8_t>(byte));
    }
    return true;
}

// One column list serves both selects, so ReadRow's fixed offsets match either query once the
// caller passes the right starting column.
#define GALLERY_ACTION_COLUMNS                                                                     \
    "ACT_ID, ACT_TYPE, ACT_ORDERNR, ACT_IRCODE_TYPE, ACT_DURATION_TYPE, ACT_FREQUENCY,"            \
    " ACT_DURATION, ACT_VOLUME"

// first is 0 when the action columns lead the query (ListOfButton) and 1 when BA_BUT_ID precedes
// them (ListAll); first..first+5 are integers in the order of fields, first+6 and first+7 are
// doubles.
bool CRecSetGalActions::ReadRow(const QSqlQuery& query, int first, GalleryActionRow& row) {
    std::int32_t* fields[] = {&row.id,         &row.type,         &row.orderNr,
                              &row.irCodeType, &row.durationType, &row.frequency};
    for (int column = 0; column < 6; ++column) {
        if (!m_sql.Int(query, first + column, *fields[column]))
            return false;
    }
    return m_sql.Double(query, first + 6, row.duration) &&
           m_sql.Double(query, first + 7, row.volume);
}

// rows is cleared first; on a failed read it may hold the rows read so far.
bool CRecSetGalActions::ListOfButton(std::int32_t button, std::vector<GalleryActionRow>& rows) {
    rows.clear();
    QSqlQuery query(m_sql.Database());
    if (!m_sql.Exec(query,
                    "SELECT " GALLERY_ACTION_COLUMNS " FROM ACTIONS JOIN BUT_ACT ON"
                    " BA_ACT_ID = ACT_ID WHERE BA_BUT_ID = ? ORDER BY ACT_ORDERNR ASC, ACT_ID ASC",
                    {button}))
        return false;
    while (query.next()) {
        if (!ReadRow(query, 0, rows.emplace_back()))
            return false;
    }
    // Code bytes are read in a second pass, one query per action, after every action row has been
    // read.
    for (GalleryActionRow& row : rows) {
        if (!ReadCodes(row))
            return false;
    }
    return true;
}

// Uses two queries whatever the number of actions: all code bytes first, then all button links
// with their action columns.
bool CRecSetGalActions::ListAll(std::map<std::int32_t, std::vector<GalleryActionRow>>& byButton) {
    byButton.clear();
    QSqlQuery query(m_sql.Database());
    if (!m_sql.Exec(query, "SELECT ACO_ACT_ID, COD_CODE FROM ACT_COD JOIN CODES ON"
                           " COD_ID = ACO_COD_ID ORDER BY ACO_ACT_ID, ACO_ORDERNR, ACO_ID"))
        return false;
    // An action without code rows gets no entry here and keeps an empty code below.
    std::map<std::int32_t, std::vector<std::uint8_t>> codes;
    while (query.next()) {
        std::int32_t action = 0;
        std::int32_t byte = 0;
        if (!m_sql.Int(query, 0, action) || !m_sql.Int(query, 1, byte))
            return false;
        if (byte < 0 || byte > 255)
            return m_sql.Fail("the code byte " + std::to_string(byte) + " of the action " +
                              std::to_string(action) + " is not a byte");
        codes[action].push_back(static_cast<std::uint8_t>(byte));
    }
    // The same QSqlQuery object is reused for the second statement.
    if (!m_sql.Exec(query,
                    "SELECT BA_BUT_ID, " GALLERY_ACTION_COLUMNS " FROM ACTIONS JOIN"
                    " BUT_ACT ON BA_ACT_ID = ACT_ID ORDER BY BA_BUT_ID, ACT_ORDERNR, ACT_ID"))
        return false;
    while (query.next()) {
        std::int32_t button = 0;
        GalleryActionRow row;
        if (!m_sql.Int(query, 0, button) || !ReadRow(query, 1, row))
            return false;
        // An action linked to several buttons gets a copy of its bytes in each button's list.
        if (const auto found = codes.find(row.id); found != codes.end())
            row.code = found->second;
        byButton[button].push_back(std::move(row));
    }
    return true;
}

// Each byte gets its own CODES row and an ACT_COD link whose ACO_ORDERNR is the byte's index, so
// ReadCodes returns the bytes in the same order; code {16, 32} gives order numbers 0 and 1.
bool CRecSetGalActions::AddCodes(std::int32_t action, const std::vector<std::uint8_t>& code) {
    for (std::size_t i = 0; i < code.size(); ++i) {
        const std::int32_t codeId = m_sql.NewId(CGallerySql::Codes);
        // NewId answers -1 on failure; the link identifier is only requested once the code
        // identifier succeeded.
        const std::int32_t link = codeId == -1 ? -1 : m_sql.NewId(CGallerySql::ActionCodes);
        if (link == -1 ||
            !m_sql.Exec("INSERT INTO CODES (COD_ID, COD_CODE) VALUES (?, ?)",
                        {codeId, std::int32_t(code[i])}) ||
            !m_sql.Exec("INSERT INTO ACT_COD (ACO_ID, ACO_ACT_ID, ACO_COD_ID, ACO_ORDERNR)"
                        " VALUES (?, ?, ?, ?)",
                        {link, action, codeId, std::int32_t(i)}))
            return false;
    }
    return true;
}

bool CRecSetGalActions::AddToButton(std::int32_t button,
                                    const std::vector<GalleryActionRow>& rows) {
    // The whole loop runs in one Transaction call, and the lambda returns false at the first row
    // whose insert fails.
    return m_sql.Transaction([&] {
        for (const GalleryActionRow& row : rows) {
            const std::int32_t link = m_sql.NewId(CGallerySql::ButtonActions);
            const std::int32_t id = link == -1 ? -1 : m_sql.NewId(CGallerySql::Actions);
            // row.id is ignored; every action gets a new identifier, and its codes are linked to
            // that new id.
            if (id == -1 ||
                !m_sql.Exec(
                    "INSERT INTO BUT_ACT (BUT_ACT_ID, BA_BUT_ID, BA_ACT_ID) VALUES (?, ?, ?)",
                    {link, button, id}) ||
                !m_sql.Exec("INSERT INTO ACTIONS (ACT_ID, ACT_TYPE, ACT_ORDERNR, ACT_IRCODE_TYPE,"
                            " ACT_DURATION_TYPE, ACT_FREQUENCY, ACT_DURATION, ACT_VOLUME)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                            {id, row.type, row.orderNr, row.irCodeType, row.durationType,
                             row.frequency, row.duration, row.volume}) ||
                !AddCodes(id, row.code))
                return false;
        }
        return true;
    });
}

bool CRecSetGalActions::DeleteOfButton(std::int32_t button) {
    return m_sql.Transaction([&] {
        std::vector<GalleryActionRow> rows;
        // The button's action identifiers are needed because ACT_COD and CODES are reachable only
        // through them.
        if (!ListOfButton(button, rows))
            return false;
        for (const GalleryActionRow& row : rows) {
            // CODES must go before ACT_COD, because the subquery finds the code ids through the
            // ACT_COD links it would otherwise have lost.
            if (!m_sql.Exec("DELETE FROM CODES WHERE COD_ID IN"
                            " (SELECT ACO_COD_ID FROM ACT_COD WHERE ACO_ACT_ID = ?)",
                            {row.id}) ||
                !m_sql.Exec("DELETE FROM ACT_COD WHERE ACO_ACT_ID = ?", {row.id}) ||
                !m_sql.Exec("DELETE FROM ACTIONS WHERE ACT_ID = ?", {row.id}))
                return false;
        }
        // The button links go last, after every action they pointed to has been removed.
        return m_sql.Exec("DELETE FROM BUT_ACT WHERE BA_BUT_ID = ?", {button});
    });
}

/*
 * Wraps one database connection. Exec prepares statements and binds their values, Int and Double
 * read columns strictly, and NewId hands out identifiers. Begin, Commit, Rollback and Transaction
 * keep a nesting depth, and only the outermost level touches the database. The failure flag, the
 * next identifiers, the prepared statements and the lists of files added and files to remove last
 * for one outermost transaction until Finish clears them. Finish also removes the files: the added
 * ones on rollback, the queued ones after commit. Every failure passes through Fail, which keeps
 * the reason and hands it to the sink.
 */
#include "GallerySql.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

namespace {

struct TableInfo {
    const char* name;
    const char* sql; // the largest identifier first
};

// Indexed by CGallerySql::Table.
constexpr TableInfo Tables[] = {
    {"CATEGORIES", "SELECT CAT_ID FROM CATEGORIES ORDER BY CAT_ID DESC LIMIT 1"},
    {"GRP_CAT", "SELECT GC_ID FROM GRP_CAT ORDER BY GC_ID DESC LIMIT 1"},
    {"CAT_BMP", "SELECT CBM_ID FROM CAT_BMP ORDER BY CBM_ID DESC LIMIT 1"},
    {"BITMAPS", "SELECT BMP_ID FROM BITMAPS ORDER BY BMP_ID DESC LIMIT 1"},
    {"CAT_BUT", "SELECT CBU_ID FROM CAT_BUT ORDER BY CBU_ID DESC LIMIT 1"},
    {"BUTTONS", "SELECT BUT_ID FROM BUTTONS ORDER BY BUT_ID DESC LIMIT 1"},
    {"ACTIONS", "SELECT ACT_ID FROM ACTIONS ORDER BY ACT_ID DESC LIMIT 1"},
    {"BUT_ACT", "SELECT BUT_ACT_ID FROM BUT_ACT ORDER BY BUT_ACT_ID DESC LIMIT 1"},
    {"CODES", "SELECT COD_ID FROM CODES ORDER BY COD_ID DESC LIMIT 1"},
    {"ACT_COD", "SELECT ACO_ID FROM ACT_COD ORDER BY ACO_ID DESC LIMIT 1"},
};
static_assert(sizeof(Tables) / sizeof(Tables[0]) == CGallerySql::TableCount);

// Taken first in every transaction: see the class comment.
constexpr const char* LockSql = "UPDATE GENERAL SET GEN_ID = GEN_ID WHERE GEN_ID = 0";

} // namespace

CGallerySql::CGallerySql(QSqlDatabase& database) : m_database(database) {}

CGallerySql::~CGallerySql() {
    if (m_depth > 0) {
        // Setting the depth to 1 makes Rollback act as the outermost level, so even a transaction
        // left open at any depth rolls back and its added files are removed.
        m_depth = 1;
        Rollback();
    }
}

bool CGallerySql::Fail(const std::string& reason) {
    m_lastError = reason;
    if (m_sink)
        m_sink(reason);
    return false;
}

bool CGallerySql::Exec(QSqlQuery& query, const char* sql, const QVariantList& values) {
    // The hook runs before prepare, so a refused statement never reaches the database.
    if (m_hook && !m_hook(sql))
        return Fail(std::string("the statement \"") + sql + "\" was refused");
    query.setForwardOnly(true);
    if (!query.prepare(QString::fromLatin1(sql)))
        return Fail(std::string(sql) + ": " + query.lastError().text().toStdString());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return Fail(std::string(sql) + ": " + query.lastError().text().toStdString());
    return true;
}

bool CGallerySql::Exec(const char* sql, const QVariantList& values) {
    // Outside a transaction each call gets a fresh query, because the cache of prepared statements
    // is cleared when a transaction begins and when it ends.
    if (!InTransaction()) {
        QSqlQuery query(m_database);
        return Exec(query, sql, values);
    }
    if (m_hook && !m_hook(sql))
        return Fail(std::string("the statement \"") + sql + "\" was refused");
    std::unique_ptr<QSqlQuery>& query = m_prepared[sql];
    if (!query) {
        query = std::make_unique<QSqlQuery>(m_database);
        query->setForwardOnly(true);
        if (!query->prepare(QString::fromLatin1(sql))) {
            const std::string reason = query->lastError().text().toStdString();
            // The slot is erased so that a later call prepares the statement again instead of
            // running an unprepared query.
            m_prepared.erase(sql);
            return Fail(std::string(sql) + ": " + reason);
        }
    }
    for (int i = 0; i < values.size(); ++i)
        query->bindValue(i, values[i]);
    if (!query->exec())
        return Fail(std::string(sql) + ": " + query->lastError().text().toStdString());
    return true;
}

bool CGallerySql::Int(const QSqlQuery& query, int column, std::int32_t& value) {
    const QVariant field = query.value(column);
    bool ok = false;
    // Text that reads as a number is accepted: "12" gives 12, while "12.5" fails the trunc test
    // and 3e9 fails the range test.
    const double number = field.toDouble(&ok);
    if (field.isNull() || !ok || std::trunc(number) != number || number < INT32_MIN ||
        number > INT32_MAX)
        return Fail("the column " + query.record().fieldName(column).toStdString() + " holds \"" +
                    field.toString().toStdString() + "\", not a whole number");
    value = static_cast<std::int32_t>(number);
    return true;
}

bool CGallerySql::Double(const QSqlQuery& query, int column, double& value) {
    const QVariant field = query.value(column);
    bool ok = false;
    value = field.toDouble(&ok);
    if (field.isNull() || !ok || !std::isfinite(value))
        return Fail("the column " + query.record().fieldName(column).toStdString() + " holds \"" +
                    field.toString().toStdString() + "\", not a number");
    return true;
}

std::int32_t CGallerySql::NewId(Table table) {
    if (!InTransaction()) {
        std::int32_t id = -1;
        Transaction([&] {
            // Outside a transaction NewId opens one of its own, so the lock is held while it reads
            // the largest identifier.
            id = NewId(table);
            return id != -1;
        });
        return id;
    }
    // Once anything in the transaction has failed, no more identifiers are handed out.
    if (m_failed)
        return -1;
    if (const auto found = m_next.find(table); found != m_next.end())
        return found->second++;
    QSqlQuery query(m_database);
    std::int32_t largest = -1;
    if (!Exec(query, Tables[table].sql))
        return -1;
    // An empty table has no row, so largest stays -1 and the first identifier is 0.
    if (query.next() && !Int(query, 0, largest))
        return -1;
    // next() also answers false on a read error, which only lastError shows.
    if (query.lastError().isValid()) {
        Fail(std::string(Tables[table].name) + ": " + query.lastError().text().toStdString());
        return -1;
    }
    if (largest == INT32_MAX) {
        Fail(std::string(Tables[table].name) + ": no identifier left");
        return -1;
    }
    m_next[table] = largest + 2;
    return largest + 1;
}

bool CGallerySql::TakeLock() {
    QSqlQuery query(m_database);
    if (!Exec(query, LockSql))
        return false;
    // No affected row means there is no GENERAL row with GEN_ID 0, so no lock was taken.
    if (query.numRowsAffected() == 0)
        return Fail("the gallery's GENERAL row is missing");
    return true;
}

bool CGallerySql::Begin() {
    // A nested Begin only counts a level, and it refuses once the transaction has failed, so inner
    // work stops early.
    if (m_depth > 0) {
        if (m_failed)
            return false;
        ++m_depth;
        return true;
    }
    ++m_depth;
    m_failed = false;
    m_next.clear();
    m_prepared.clear();
    m_added.clear();
    m_toRemove.clear();
    if (!m_database.transaction()) {
        // Nothing was started, so the depth goes back to 0 without a rollback.
        m_depth = 0;
        return Fail("cannot start a transaction: " + m_database.lastError().text().toStdString());
    }
    if (!TakeLock()) {
        // A depth of 1 lets Rollback reach the database.
        m_depth = 1;
        Rollback();
        return false;
    }
    return true;
}

void CGallerySql::Finish(bool committed) {
    // After a commit the files of deleted rows go; after a rollback the files copied in go. A file
    // that cannot be removed is only reported to the sink and does not change the result.
    for (const std::string& path : committed ? m_toRemove : m_added) {
        QFile file(QString::fromStdString(path));
        if (file.exists() && !file.remove() && m_sink)
            m_sink("File " + path + " could not be removed (" + file.errorString().toStdString() +
                   ")");
    }
    m_prepared.clear();
    m_depth = 0;
    m_failed = false;
    m_next.clear();
    m_added.clear();
    m_toRemove.clear();
}

bool CGallerySql::Commit() {
    if (m_depth == 0)
        return Fail("no transaction to commit");
    // An inner commit only counts down; it answers false if any level has failed, and the
    // outermost level still decides.
    if (--m_depth > 0)
        return !m_failed;
    // A failure in any nested level turns the outermost commit into a rollback.
    if (m_failed) {
        m_depth = 1;
        Rollback();
        return false;
    }
    if (!m_database.commit()) {
        const std::string reason = "cannot commit: " + m_database.lastError().text().toStdString();
        // A failed commit is rolled back and the files copied in are removed, as on any rollback.
        m_database.rollback();
        Finish(false);
        return Fail(reason);
    }
    Finish(true);
    return true;
}

void CGallerySql::Rollback() {
    if (m_depth == 0)
        return;
    // An inner rollback only marks the failure, which makes the outer Commit roll back instead of
    // committing.
    m_failed = true;
    if (--m_depth > 0)
        return;
    m_database.rollback();
    Finish(false);
}

bool CGallerySql::Transaction(const std::function<bool()>& work) {
    if (!Begin())
        return false;
    if (!work()) {
        Rollback();
        return false;
    }
    return Commit();
}

void CGallerySql::AddedFile(const std::string& path) {
    // Paths are kept until Finish acts on them at the end of the outermost transaction.
    m_added.push_back(path);
}

void CGallerySql::RemoveAfterCommit(const std::string& path) {
    m_toRemove.push_back(path);
}

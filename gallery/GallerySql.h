#pragma once

#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QSqlDatabase;
class QSqlQuery;

// Runs the gallery's statements on one connection, every value a bound parameter, and keeps
// the reason of the last failure. It also holds the one transaction a gallery operation runs
// in, with what only that transaction knows:
//
// - The first statement of a transaction takes the gallery's write lock (an update of the
//   GENERAL row): a second editor on the same database waits there until the first commits,
//   so the largest identifier an allocator reads stays the largest until the rows using the
//   new ones are in. The same statement serves the embedded database (whose first write
//   takes the file's write lock) and a server (which locks the row).
// - Allocators read the largest identifier once per table and count on from there.
// - Bitmap files copied in are removed again on rollback; files of deleted rows are removed
//   only once the commit has succeeded.
//
// Transactions nest: only the outermost begins and commits, and a failure anywhere inside
// rolls the whole of it back.
class CGallerySql {
public:
    // The tables with their own identifier allocator.
    enum Table {
        Categories,
        CategoryGroups,
        CategoryBitmaps,
        Bitmaps,
        CategoryButtons,
        Buttons,
        Actions,
        ButtonActions,
        Codes,
        ActionCodes,
        TableCount
    };

    explicit CGallerySql(QSqlDatabase& database);
    ~CGallerySql();
    CGallerySql(const CGallerySql&) = delete;
    CGallerySql& operator=(const CGallerySql&) = delete;

    // Prepares and runs sql with the values bound in order; false with the reason kept.
    bool Exec(QSqlQuery& query, const char* sql, const QVariantList& values = {});
    // The same for a statement without result rows. Inside a transaction each statement is
    // prepared once and run again with new values (an import runs thousands).
    bool Exec(const char* sql, const QVariantList& values = {});

    // The next identifier of a table: the largest plus one, 0 for an empty table, -1 when
    // the database cannot be read. Runs in the current transaction, or in one of its own.
    std::int32_t NewId(Table table);

    bool Begin();
    // Commits the outermost transaction; false (and rolled back) when the commit fails.
    bool Commit();
    void Rollback();
    bool InTransaction() const { return m_depth > 0; }
    // Runs work in a transaction: committed when it answers true, rolled back otherwise.
    bool Transaction(const std::function<bool()>& work);

    // A file made for the current transaction: removed if it rolls back.
    void AddedFile(const std::string& path);
    // A file whose row the current transaction deletes: removed once it commits.
    void RemoveAfterCommit(const std::string& path);

    // Reads an integer column; a value that is not a whole number fails with the column named.
    bool Int(const QSqlQuery& query, int column, std::int32_t& value);
    bool Double(const QSqlQuery& query, int column, double& value);

    bool Fail(const std::string& reason);
    const std::string& GetLastError() const { return m_lastError; }
    // Called before every statement with its text; answering false fails the statement.
    // Tests inject faults with it.
    void SetStatementHook(std::function<bool(const std::string&)> hook) {
        m_hook = std::move(hook);
    }
    const std::function<bool(const std::string&)>& GetStatementHook() const { return m_hook; }
    // Called with the text of every failure (the trace log).
    void SetErrorSink(std::function<void(const std::string&)> sink) { m_sink = std::move(sink); }

    QSqlDatabase& Database() { return m_database; }

private:
    bool TakeLock();
    void Finish(bool committed);

    QSqlDatabase& m_database;
    int m_depth = 0;
    bool m_failed = false;
    std::map<Table, std::int32_t> m_next;
    std::map<std::string, std::unique_ptr<QSqlQuery>> m_prepared;
    std::vector<std::string> m_added;
    std::vector<std::string> m_toRemove;
    std::string m_lastError;
    std::function<bool(const std::string&)> m_hook;
    std::function<void(const std::string&)> m_sink;
};

/*
 * Splits a schema script into statements and runs them in one transaction. Parse trims each line,
 * skips blank lines and "--" comment lines, and joins the rest until a line ends in ";", which
 * closes a statement. Load checks the file's size and passes its bytes to Parse. Run executes the
 * parsed statements through InTransaction, which Insert in IrCodeRows.cpp also uses for its own
 * work.
 */
#include "SqlScript.h"

#include "AsciiText.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Keeps error messages to a single line by quoting only the start of a multi-line statement.
std::string FirstLine(const std::string& statement) {
    return statement.substr(0, statement.find('\n'));
}

} // namespace

bool CSqlScript::Parse(std::string_view text, std::string& error) {
    // Cleared first, so a failed parse leaves no statements from an earlier script.
    m_statements.clear();
    if (text.find('\0') != std::string_view::npos) {
        error = "the script holds a NUL byte";
        return false;
    }
    std::vector<std::string> statements;
    std::string current;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string line = CAsciiText::Trimmed(text.substr(0, end), " \t\r");
        text.remove_prefix(std::min(end + 1, text.size()));
        // Only whole lines count as comments; a "--" after code stays part of that line.
        if (line.empty() || line.starts_with("--"))
            continue;
        current += (current.empty() ? "" : "\n") + line;
        // Only a ";" at the end of a line closes a statement: "CREATE TABLE t (", "a INT" and ");"
        // become "CREATE TABLE t (\na INT\n)".
        if (line.back() == ';') {
            current.pop_back();
            statements.push_back(CAsciiText::Trimmed(current, " \t\r"));
            current.clear();
        }
    }
    // Text after the last ";" is an error, not an extra statement.
    if (!current.empty()) {
        error = "the statement \"" + FirstLine(current) + "\" has no closing \";\"";
        return false;
    }
    if (statements.empty()) {
        error = "the script holds no statement";
        return false;
    }
    m_statements = std::move(statements);
    return true;
}

bool CSqlScript::Load(const std::string& path, std::string& error) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + path + ": " + file.errorString().toStdString();
        return false;
    }
    // The size is checked after opening, so a missing or unreadable file reports the open error
    // instead.
    if (file.size() > qint64(MaxSize)) {
        error = "cannot read " + path + ": larger than a schema script can be";
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (!Parse(std::string_view(bytes.constData(), std::size_t(bytes.size())), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool CSqlScript::InTransaction(QSqlDatabase& database,
                               const std::function<bool(std::string& error)>& work,
                               std::string& error) {
    if (!database.transaction()) {
        error = "cannot start a transaction: " + database.lastError().text().toStdString();
        return false;
    }
    // On failure the work's own reason is returned as it is, after the rollback.
    if (!work(error)) {
        database.rollback();
        return false;
    }
    if (!database.commit()) {
        error = "cannot commit: " + database.lastError().text().toStdString();
        return false;
    }
    return true;
}

bool CSqlScript::Run(QSqlDatabase& database, std::string& error) const {
    return InTransaction(
        database,
        [&](std::string& reason) {
            for (const std::string& statement : m_statements) {
                // Each statement runs in a fresh query, and the first one that fails ends the
                // work, which rolls back every earlier statement.
                QSqlQuery query(database);
                if (!query.exec(QString::fromStdString(statement))) {
                    reason = "\"" + FirstLine(statement) +
                             "\" failed: " + query.lastError().text().toStdString();
                    return false;
                }
            }
            return true;
        },
        error);
}

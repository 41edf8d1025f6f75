#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QSqlDatabase;

// A script of SQL statements as shipped with the program: each statement ends with ";" at the
// end of a line; lines beginning with "--" are comments.
class CSqlScript {
public:
    // Scripts larger than this are not schema scripts.
    static constexpr std::size_t MaxSize = 1024 * 1024;

    // False with the reason when the text is not such a script; the statements are then empty.
    bool Parse(std::string_view text, std::string& error);
    // Reads and parses a file.
    bool Load(const std::string& path, std::string& error);
    const std::vector<std::string>& GetStatements() const { return m_statements; }

    // Runs every statement in one transaction; false with the failing statement's first line
    // and the database's reason, and nothing of the script is kept.
    bool Run(QSqlDatabase& database, std::string& error) const;

    // Runs work in one transaction of database: committed when it answers true, rolled back
    // when it answers false with its reason in error.
    static bool InTransaction(QSqlDatabase& database,
                              const std::function<bool(std::string& error)>& work,
                              std::string& error);

private:
    std::vector<std::string> m_statements;
};

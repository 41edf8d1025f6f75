#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A user data-source file of the ODBC driver manager (an INI file: "[name]" sections of
// "key = value" lines). Section names and keys are compared without regard to case and the
// first of repeated sections or keys counts, as the driver manager reads them. Edits keep
// every other line as it was: other data sources, comments, blank lines.
//
// Lines that are neither blank, comments (";" or "#"), section headers nor key=value lines
// inside a section are garbage: the driver manager stops reading a file whose first line is
// such a line, so a file holding any is broken and is mended by dropping them.
class COdbcIniFile {
public:
    // Files larger than this are not data-source files.
    static constexpr std::size_t MaxSize = 1024 * 1024;

    // The user data-source file: $ODBCINI when set, otherwise ~/.odbc.ini.
    static std::string UserFilePath();

    // Reads a file. A missing file reads as empty; false with the reason when it cannot be
    // read or is too large.
    bool Load(const std::string& path, std::string& error);
    void Parse(std::string_view text);
    std::string ToText() const;

    bool HasSection(const std::string& section) const;
    std::optional<std::string> GetValue(const std::string& section, const std::string& key) const;
    // The database file a data source names: its "Database" entry, else its "DBQ" entry.
    // Empty when it names none, or names a server ("Servername", "Server" or "Host"), whose
    // "Database" is the name of a database there.
    std::string GetDatabaseFile(const std::string& section) const;
    bool NamesServer(const std::string& section) const;
    // Sets a value in the first section of that name, made at the end when missing.
    void SetValue(const std::string& section, const std::string& key, const std::string& value);
    void RemoveValue(const std::string& section, const std::string& key);
    // Drops every section of that name after the first, with its lines.
    void RemoveRepeatedSections(const std::string& section);

    // The numbers (from 1) of the garbage lines.
    std::vector<int> GetGarbageLines() const;
    void RemoveGarbage();

private:
    enum class Kind { Blank, Header, Entry, Garbage };
    struct Line {
        Kind kind = Kind::Blank;
        std::string text; // the line as read (without its line end)
        std::string name; // the section name of a header, the key of an entry
        std::string value;
    };

    static Line ParseLine(std::string_view text, bool inSection);
    // The index of the header of the first section of that name, or -1.
    int FindSection(const std::string& section) const;
    // One past the last line of the section whose header is at index header.
    std::size_t SectionEnd(std::size_t header) const;
    int FindEntry(const std::string& section, const std::string& key) const;

    std::vector<Line> m_lines;
};

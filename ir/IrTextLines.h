#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lines of a text file of IR codes, one at a time with their numbers, and the small
// lexical rules the readers of such files share. A line longer than MaxLineBytes stops the
// reading with an error naming it, so a hostile file cannot make a reader hold a huge line.
class CIrTextLines {
public:
    static constexpr std::size_t MaxLineBytes = 65536;

    explicit CIrTextLines(std::string_view text) : m_text(text) {}

    // The next line without its line break (LF or CR LF); false at the end or after an error.
    bool Next(std::string_view& line);
    // The number of the line Next gave last, from 1.
    int GetLineNumber() const { return m_lineNumber; }
    const std::string& GetError() const { return m_error; }

    // The words of a line separated by blanks and tabs.
    static std::vector<std::string_view> Words(std::string_view line);
    // The fields of a comma-separated line; a field in double quotes may hold commas, and a
    // doubled quote inside it stands for one. Blanks around a field are dropped.
    static std::vector<std::string> CsvFields(std::string_view line);
    // The line without blanks, tabs and carriage returns at either end.
    static std::string_view Trim(std::string_view text);
    // A whole number, decimal or with a 0x prefix hexadecimal; nothing when the text is not
    // one or does not fit 64 bits.
    static std::optional<std::uint64_t> ParseNumber(std::string_view text);

private:
    std::string_view m_text;
    std::size_t m_position = 0;
    int m_lineNumber = 0;
    std::string m_error;
};

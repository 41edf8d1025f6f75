/*
 * Lexical helpers shared by the file readers. Next walks the text one line at a time as views into
 * it, keeping the position, the line number and a sticky error. Words, CsvFields, Trim and
 * ParseNumber hold no state and are applied to each line.
 */
#include "IrTextLines.h"

#include "TextFormat.h"

#include <charconv>

bool CIrTextLines::Next(std::string_view& line) {
    if (!m_error.empty() || m_position >= m_text.size())
        return false;
    // Counted before the length check, so the error for an over-long line carries that line's own
    // number.
    ++m_lineNumber;
    std::size_t end = m_text.find('\n', m_position);
    if (end == std::string_view::npos)
        end = m_text.size();
    if (end - m_position > MaxLineBytes) {
        m_error = CTextFormat::Printf("the line is longer than %zu bytes", MaxLineBytes);
        return false;
    }
    line = m_text.substr(m_position, end - m_position);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // Steps past the LF. When the text ends with one, the position reaches the size and no empty
    // last line is returned.
    m_position = end + 1;
    return true;
}

std::vector<std::string_view> CIrTextLines::Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::vector<std::string> CIrTextLines::CsvFields(std::string_view line) {
    // Starting with one field means an empty line gives one empty field, and "a,,b" gives three.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            // A quote toggles quoting anywhere in a field and is not kept, so "x,y" in quotes
            // reads as the single field x,y.
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    for (std::string& field : fields)
        field = std::string(Trim(field));
    return fields;
}

std::string_view CIrTextLines::Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::uint64_t> CIrTextLines::ParseNumber(std::string_view text) {
    int base = 10;
    // The prefix is taken only when a digit could follow. "0x" alone is parsed as decimal and
    // fails at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value, base);
    // from_chars refuses a sign and reports overflow, so "-1" and values above 2^64-1 give
    // nothing.
    if (text.empty() || error != std::errc() || last != end)
        return std::nullopt;
    return value;
}

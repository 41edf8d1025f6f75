/*
 * Reads, edits and writes an ODBC INI file kept as a list of classified lines. Load or Parse sorts
 * each line as blank or comment, header, entry or garbage and keeps its text as read. Lookups take
 * the first matching header, then the first matching entry between it and the next header. Edits
 * insert, replace or erase Line values, and ToText joins the kept texts, so lines that were not
 * touched come out as read, with every line ending in a plain "\n".
 */
#include "OdbcIniFile.h"

#include "AsciiText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// Control characters other than the tab make a line garbage, whatever else it holds.
bool HasControlCharacters(std::string_view text) {
    // Bytes are read unsigned, so Latin-1 or UTF-8 bytes above 0x7f are not taken as control
    // characters.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7f;
    });
}

} // namespace

// The variable is decoded in the local 8-bit encoding; an empty value counts as unset.
std::string COdbcIniFile::UserFilePath() {
    const QByteArray configured = qgetenv("ODBCINI");
    if (!configured.isEmpty())
        return QString::fromLocal8Bit(configured).toStdString();
    return (QDir::homePath() + "/.odbc.ini").toStdString();
}

bool COdbcIniFile::Load(const std::string& path, std::string& error) {
    // Lines are cleared first, so a failed load leaves no lines, not the previous content.
    m_lines.clear();
    QFile file(QString::fromStdString(path));
    // A missing file is not an error: it loads as an empty file with no lines.
    if (!file.exists())
        return true;
    if (!QFileInfo(file).isFile()) {
        error = "cannot read " + path + ": it is not a plain file";
        return false;
    }
    if (file.size() > qint64(MaxSize)) {
        error = "cannot read " + path + ": larger than " + std::to_string(MaxSize / 1024) +
                " KiB, not a data-source file";
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + path + ": " + file.errorString().toStdString();
        return false;
    }
    // Reads at most MaxSize + 1 bytes, so the amount read stays bounded even if the file has grown
    // since its size was checked.
    const QByteArray bytes = file.read(qint64(MaxSize) + 1);
    Parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return true;
}

// Checks run in this order: control characters make any line garbage, even a comment. A header
// must end in "]" and have a non-blank name, so "[ ]" is garbage. A key=value line counts as an
// entry only after a header and is split at the first "=", so "a=b=c" gives key a and value b=c,
// while "=x" is garbage.
COdbcIniFile::Line COdbcIniFile::ParseLine(std::string_view text, bool inSection) {
    Line line;
    line.text = std::string(text);
    const std::string trimmed = CAsciiText::Trimmed(text);
    if (HasControlCharacters(text)) {
        line.kind = Kind::Garbage;
    } else if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') {
        line.kind = Kind::Blank;
    } else if (trimmed.front() == '[') {
        line.name =
            trimmed.back() == ']' ? CAsciiText::Trimmed(trimmed.substr(1, trimmed.size() - 2)) : "";
        line.kind = line.name.empty() ? Kind::Garbage : Kind::Header;
    } else if (const auto equals = trimmed.find('='); equals != std::string::npos && inSection) {
        line.name = CAsciiText::Trimmed(std::string_view(trimmed).substr(0, equals));
        line.value = CAsciiText::Trimmed(std::string_view(trimmed).substr(equals + 1));
        line.kind = line.name.empty() ? Kind::Garbage : Kind::Entry;
    } else {
        line.kind = Kind::Garbage;
    }
    return line;
}

void COdbcIniFile::Parse(std::string_view text) {
    m_lines.clear();
    bool inSection = false;
    while (!text.empty()) {
        // Each line ends at "\n" and loses a trailing "\r". Text ending in "\n" gives no extra
        // empty line: "a\nb\n" gives two lines.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view raw = text.substr(0, end);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        m_lines.push_back(ParseLine(raw, inSection));
        // The first header switches on entries for the rest of the file; a garbage "[...]" line
        // does not.
        inSection = inSection || m_lines.back().kind == Kind::Header;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

std::string COdbcIniFile::ToText() const {
    std::string text;
    for (const Line& line : m_lines)
        text += line.text + "\n";
    return text;
}

int COdbcIniFile::FindSection(const std::string& section) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].kind == Kind::Header && CAsciiText::EqualNoCase(m_lines[i].name, section))
            return int(i);
    return -1;
}

// The range includes the blank lines and garbage that follow the section's last entry.
std::size_t COdbcIniFile::SectionEnd(std::size_t header) const {
    std::size_t end = header + 1;
    while (end < m_lines.size() && m_lines[end].kind != Kind::Header)
        ++end;
    return end;
}

int COdbcIniFile::FindEntry(const std::string& section, const std::string& key) const {
    const int header = FindSection(section);
    if (header < 0)
        return -1;
    for (std::size_t i = std::size_t(header) + 1; i < SectionEnd(std::size_t(header)); ++i)
        if (m_lines[i].kind == Kind::Entry && CAsciiText::EqualNoCase(m_lines[i].name, key))
            return int(i);
    return -1;
}

bool COdbcIniFile::HasSection(const std::string& section) const {
    return FindSection(section) >= 0;
}

std::optional<std::string> COdbcIniFile::GetValue(const std::string& section,
                                                  const std::string& key) const {
    const int entry = FindEntry(section, key);
    if (entry < 0)
        return std::nullopt;
    return m_lines[std::size_t(entry)].value;
}

// An empty value does not count, so "Server=" on its own names no server.
bool COdbcIniFile::NamesServer(const std::string& section) const {
    for (const char* server : {"Servername", "Server", "Host"})
        if (!GetValue(section, server).value_or(std::string()).empty())
            return true;
    return false;
}

std::string COdbcIniFile::GetDatabaseFile(const std::string& section) const {
    if (NamesServer(section))
        return {};
    // An empty "Database" entry falls through to "DBQ".
    if (auto database = GetValue(section, "Database"); database && !database->empty())
        return *database;
    return GetValue(section, "DBQ").value_or(std::string());
}

void COdbcIniFile::SetValue(const std::string& section, const std::string& key,
                            const std::string& value) {
    // The line is written again as key=value without spaces, so the spacing it was read with is
    // lost.
    const Line line{Kind::Entry, key + "=" + value, key, value};
    if (const int entry = FindEntry(section, key); entry >= 0) {
        m_lines[std::size_t(entry)] = line;
        return;
    }
    int header = FindSection(section);
    if (header < 0) {
        // A new section stands apart from the one before it by a blank line.
        if (!m_lines.empty() && m_lines.back().kind != Kind::Blank)
            m_lines.push_back(Line{});
        m_lines.push_back(Line{Kind::Header, "[" + section + "]", section, {}});
        header = int(m_lines.size()) - 1;
    }
    // After the section's last entry, so the blank lines that part it from the next stay.
    std::size_t at = SectionEnd(std::size_t(header));
    // With the header at index 5, entries at 6 and 7, blank lines at 8 and 9 and the next header
    // at 10, SectionEnd gives 10, this loop backs up to 8, and the entry is inserted at 8.
    while (at > std::size_t(header) + 1 && m_lines[at - 1].kind == Kind::Blank)
        --at;
    m_lines.insert(m_lines.begin() + std::ptrdiff_t(at), line);
}

void COdbcIniFile::RemoveValue(const std::string& section, const std::string& key) {
    // The search runs again after each erase, because erasing shifts the indices and the key may
    // be repeated in the section.
    for (int entry = FindEntry(section, key); entry >= 0; entry = FindEntry(section, key))
        m_lines.erase(m_lines.begin() + entry);
}

// The entries of later sections are dropped, not merged into the first section.
void COdbcIniFile::RemoveRepeatedSections(const std::string& section) {
    const int first = FindSection(section);
    if (first < 0)
        return;
    // The search starts after the first section; i does not advance after an erase, because the
    // next line has moved to i.
    for (std::size_t i = SectionEnd(std::size_t(first)); i < m_lines.size();) {
        if (m_lines[i].kind != Kind::Header || !CAsciiText::EqualNoCase(m_lines[i].name, section)) {
            ++i;
            continue;
        }
        // The blank and comment lines before the next section stay with it.
        std::size_t end = SectionEnd(i);
        while (end > i + 1 && m_lines[end - 1].kind == Kind::Blank)
            --end;
        m_lines.erase(m_lines.begin() + std::ptrdiff_t(i), m_lines.begin() + std::ptrdiff_t(end));
    }
}

std::vector<int> COdbcIniFile::GetGarbageLines() const {
    // The numbers are indices plus one, so they match the file as read as long as no edit has
    // happened since.
    std::vector<int> numbers;
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].kind == Kind::Garbage)
            numbers.push_back(int(i) + 1);
    return numbers;
}

void COdbcIniFile::RemoveGarbage() {
    std::erase_if(m_lines, [](const Line& line) { return line.kind == Kind::Garbage; });
}

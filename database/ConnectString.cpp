#include "ConnectString.h"

#include "AsciiText.h"

#include <algorithm>

namespace {

// Reads a braced value starting at text[at] == '{'; at ends after the closing brace.
bool ReadBraced(const std::string& text, std::size_t& at, std::string& value) {
    for (++at; at < text.size(); ++at) {
        if (text[at] != '}') {
            value += text[at];
        } else if (at + 1 < text.size() && text[at + 1] == '}') {
            value += '}';
            ++at;
        } else {
            ++at;
            return true;
        }
    }
    return false;
}

// Reads the value that starts at text[at] up to the next ";" (or the end); at ends after
// that ";".
bool ReadValue(const std::string& text, std::size_t& at, const std::string& key, std::string& value,
               std::string& error) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    const bool braced = at < text.size() && text[at] == '{';
    if (braced && !ReadBraced(text, at, value)) {
        error = "connect string: the value of " + key + " has no closing brace";
        return false;
    }
    const std::size_t next = std::min(text.find(';', at), text.size());
    const std::string rest = CAsciiText::Trimmed(text.substr(at, next - at));
    if (braced && !rest.empty()) {
        error = "connect string: text after the braced value of " + key;
        return false;
    }
    if (!braced)
        value = rest;
    at = next + 1;
    return true;
}

} // namespace

bool CConnectString::Parse(const std::string& text, std::string& error) {
    m_attributes.clear();
    std::vector<std::pair<std::string, std::string>> attributes;
    std::size_t at = 0;
    for (bool first = true; at <= text.size(); first = false) {
        const std::size_t end = std::min(text.find_first_of(";=", at), text.size());
        const std::string key = CAsciiText::Trimmed(text.substr(at, end - at));
        if (end == text.size() || text[end] == ';') {
            // A bare word: only the leading "ODBC" and empty attributes (";;") are allowed.
            if (!key.empty() && !(first && CAsciiText::EqualNoCase(key, "ODBC"))) {
                // Not quoted: a bare word may be part of a password.
                error = "connect string: an attribute is not of the form key=value";
                return false;
            }
            at = end + 1;
            continue;
        }
        if (key.empty()) {
            error = "connect string: a value without a key";
            return false;
        }
        std::string value;
        at = end + 1;
        if (!ReadValue(text, at, key, value, error))
            return false;
        attributes.emplace_back(key, value);
    }
    m_attributes = std::move(attributes);
    return true;
}

std::optional<std::string> CConnectString::Get(const std::string& key) const {
    for (const auto& [name, value] : m_attributes)
        if (CAsciiText::EqualNoCase(name, key))
            return value;
    return std::nullopt;
}

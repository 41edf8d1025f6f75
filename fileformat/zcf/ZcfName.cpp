/*
 * Splits a stored file name into relative path components and folds names to lower case for
 * comparison.
 */
#include "ZcfName.h"

#include <algorithm>

std::optional<std::vector<std::string>> CZcfName::Components(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    // Backslashes are turned into slashes first so that "a\..\b" is refused too; absolute names
    // and names with a colon are rejected.
    if (name.empty() || name.front() == '/' || name.find(':') != std::string::npos)
        return std::nullopt;
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The `<=` lets the part after the last slash be read as well; "a//./b" gives {"a", "b"}.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        std::string part = name.substr(start, end - start);
        if (part == "..")
            return std::nullopt;
        if (!part.empty() && part != ".")
            parts.push_back(std::move(part));
        start = end + 1;
    }
    if (parts.empty())
        return std::nullopt;
    return parts;
}

std::string CZcfName::Folded(const std::string& name) {
    std::string folded = name;
    for (char& c : folded) {
        // Only ASCII capitals are folded; every other byte stays as it is.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

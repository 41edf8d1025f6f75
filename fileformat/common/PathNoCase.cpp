/*
 * Maps a path written in any case onto entries that exist on disk: Resolve walks the path one
 * component at a time, and FindEntry picks, in each folder reached, the entry whose name matches
 * the component apart from case.
 */
#include "PathNoCase.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

char Lower(char c) {
    // Only ASCII letters are folded; any other byte, Latin-1 letters included, must match exactly.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

std::optional<fs::path> FindEntry(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    const fs::path exact = folder / name;
    // symlink_status makes a link count as present even when its target is missing.
    if (fs::exists(fs::symlink_status(exact, error)))
        return exact;
    std::optional<fs::path> found;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path candidate = it->path();
        // Among several matches the smallest name in path order wins, so the choice does not
        // depend on the order the folder lists its entries; a listing error ends the search with
        // what was found so far.
        if (CPathNoCase::SameIgnoringCase(candidate.filename().string(), name.string()) &&
            (!found || candidate.filename() < found->filename()))
            found = candidate;
    }
    return found;
}

} // namespace

bool CPathNoCase::SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string CPathNoCase::Resolve(const std::string& path) {
    const fs::path given(path);
    std::error_code error;
    if (path.empty() || fs::exists(fs::symlink_status(given, error)))
        return path;
    fs::path current = given.has_root_path() ? given.root_path() : fs::path(".");
    const fs::path relative = given.relative_path();
    for (auto part = relative.begin(); part != relative.end(); ++part) {
        if (part->empty() || *part == ".") {
            continue;
        }
        if (const auto entry = FindEntry(current, *part)) {
            current = *entry;
        } else if (std::next(part) == relative.end()) {
            current /= *part;
        } else {
            return path;
        }
    }
    // A relative path stays relative.
    if (!given.has_root_path())
        current = current.lexically_relative(".");
    return current.string();
}

#include "ZcfBitmapPath.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The components of a relative name, or nothing for a name that could leave the folder.
std::optional<std::vector<std::string>> Components(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    // Absolute names, drive letters ("C:") and anything URL-like are never relative.
    if (name.empty() || name.front() == '/' || name.find(':') != std::string::npos)
        return std::nullopt;
    std::vector<std::string> parts;
    std::size_t start = 0;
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

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

// The entry of folder named `part`: the exact name when it exists, otherwise the
// alphabetically first entry whose name differs only in case.
std::optional<fs::path> FindEntry(const fs::path& folder, const std::string& part) {
    std::error_code error;
    const fs::path exact = folder / part;
    if (fs::exists(fs::symlink_status(exact, error)))
        return exact;
    std::optional<fs::path> found;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path candidate = it->path();
        if (SameIgnoringCase(candidate.filename().string(), part) &&
            (!found || candidate.filename() < found->filename()))
            found = candidate;
    }
    return found;
}

bool IsInside(const fs::path& root, const fs::path& path) {
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end() && pathAt != path.end();
}

} // namespace

std::optional<std::string> CZcfBitmapPath::Resolve(const std::string& workFolder,
                                                   const std::string& fileName) {
    const auto parts = Components(fileName);
    std::error_code error;
    const fs::path root = fs::canonical(workFolder, error);
    if (!parts || error)
        return std::nullopt;
    fs::path current = root;
    for (const std::string& part : *parts) {
        const auto entry = FindEntry(current, part);
        if (!entry)
            return std::nullopt;
        current = *entry;
    }
    // Symbolic links anywhere on the way are resolved before the folder test.
    const fs::path resolved = fs::canonical(current, error);
    if (error || !IsInside(root, resolved) || !fs::is_regular_file(resolved, error))
        return std::nullopt;
    return resolved.string();
}

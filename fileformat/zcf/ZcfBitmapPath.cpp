#include "ZcfBitmapPath.h"

#include "PathNoCase.h"
#include "ZcfName.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// An entry of a folder with its own status (a link is not followed).
struct Entry {
    fs::path path;
    fs::file_status status;
};

// The entry of folder named `part`: the exact name when it exists, otherwise the
// alphabetically first entry whose name differs only in case.
std::optional<Entry> FindEntry(const fs::path& folder, const std::string& part) {
    std::error_code error;
    const fs::path exact = folder / part;
    const fs::file_status status = fs::symlink_status(exact, error);
    if (fs::exists(status))
        return Entry{exact, status};
    std::optional<Entry> found;
    std::error_code statusError;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path candidate = it->path();
        if (CPathNoCase::SameIgnoringCase(candidate.filename().string(), part) &&
            (!found || candidate.filename() < found->path.filename()))
            found = Entry{candidate, fs::symlink_status(candidate, statusError)};
    }
    return found;
}

bool IsInside(const fs::path& root, const fs::path& path) {
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end() && pathAt != path.end();
}

} // namespace

CZcfBitmapPath::CZcfBitmapPath(const std::string& workFolder) {
    std::error_code error;
    const fs::path root = fs::canonical(workFolder, error);
    if (!error)
        m_root = root.string();
}

std::optional<std::string> CZcfBitmapPath::Resolve(const std::string& workFolder,
                                                   const std::string& fileName) {
    return CZcfBitmapPath(workFolder).Resolve(fileName);
}

const CZcfBitmapPath::Folder& CZcfBitmapPath::FindFolder(const std::string& parent,
                                                         const std::string& part) const {
    const std::string key = parent + '/' + part;
    if (const auto known = m_folders.find(key); known != m_folders.end())
        return known->second;
    Folder folder;
    if (const auto entry = FindEntry(parent, part)) {
        folder.path = entry->path.string();
        folder.linked = fs::is_symlink(entry->status);
    }
    return m_folders.emplace(key, std::move(folder)).first->second;
}

std::optional<std::string> CZcfBitmapPath::Resolve(const std::string& fileName) const {
    const auto parts = CZcfName::Components(fileName);
    if (!parts || !m_root)
        return std::nullopt;
    const fs::path root(*m_root);
    std::string folder = *m_root;
    bool linked = false;
    for (std::size_t p = 0; p + 1 < parts->size(); ++p) {
        const Folder& found = FindFolder(folder, (*parts)[p]);
        if (!found.path)
            return std::nullopt;
        folder = *found.path;
        linked = linked || found.linked;
    }
    const auto file = FindEntry(folder, parts->back());
    if (!file)
        return std::nullopt;
    const Entry current = *file;
    linked = linked || fs::is_symlink(current.status);
    // Without links the path is the folder and plain names below it: inside by its making.
    if (!linked)
        return fs::is_regular_file(current.status) ? std::optional(current.path.string())
                                                   : std::nullopt;
    // Links anywhere on the way are resolved before the folder test.
    std::error_code error;
    const fs::path resolved = fs::canonical(current.path, error);
    if (error || !IsInside(root, resolved) || !fs::is_regular_file(resolved, error))
        return std::nullopt;
    return resolved.string();
}

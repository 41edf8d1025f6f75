#include "ZcfBitmapPath.h"

#include "ZcfName.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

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

const std::unordered_map<std::string, std::string>&
CZcfBitmapPath::Listing(const std::string& folder) const {
    const auto [known, added] = m_listings.try_emplace(folder);
    if (!added)
        return known->second;
    auto& byFolded = known->second;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        const auto [first, inserted] = byFolded.try_emplace(CZcfName::Folded(name), name);
        if (!inserted && name < first->second)
            first->second = std::move(name);
    }
    return byFolded;
}

std::string CZcfBitmapPath::FindEntry(const std::string& folder, const std::string& part) const {
    std::error_code error;
    if (fs::exists(fs::symlink_status(fs::path(folder) / part, error)))
        return part;
    const auto& listing = Listing(folder);
    const auto found = listing.find(CZcfName::Folded(part));
    return found == listing.end() ? std::string() : found->second;
}

const CZcfBitmapPath::Folder& CZcfBitmapPath::FindFolder(const std::string& parent,
                                                         const std::string& part) const {
    const std::string key = parent + '/' + part;
    if (const auto known = m_folders.find(key); known != m_folders.end())
        return known->second;
    Folder folder;
    if (const std::string name = FindEntry(parent, part); !name.empty()) {
        const fs::path path = fs::path(parent) / name;
        std::error_code error;
        folder.path = path.string();
        folder.linked = fs::is_symlink(fs::symlink_status(path, error));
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
    const std::string name = FindEntry(folder, parts->back());
    if (name.empty())
        return std::nullopt;
    const fs::path path = fs::path(folder) / name;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    linked = linked || fs::is_symlink(status);
    // Without links the path is the folder and plain names below it: inside by its making.
    if (!linked)
        return fs::is_regular_file(status) ? std::optional(path.string()) : std::nullopt;
    // Links anywhere on the way are resolved before the folder test.
    const fs::path resolved = fs::canonical(path, error);
    if (error || !IsInside(root, resolved) || !fs::is_regular_file(resolved, error))
        return std::nullopt;
    return resolved.string();
}

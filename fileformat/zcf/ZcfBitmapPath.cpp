/*
 * Resolves a relative bitmap name against the work folder's canonical path, one component at a
 * time. Folder listings and per-component folder look-ups are cached in mutable maps, so the many
 * names of one read cost few system calls. At each step the exact entry is taken, otherwise its
 * case-folded spelling. A path made only of plain entries is returned as built, and one that
 * passes through any symbolic link is made canonical and must still lie below the root. When the
 * constructor cannot make the folder canonical, every Resolve answers nothing.
 */
#include "ZcfBitmapPath.h"

#include "ZcfName.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// True only when all of root's components begin path and path has at least one more: root "/w"
// passes "/w/Bitmaps/a.bmp" but not "/w" itself or "/x/a.bmp".
bool IsInside(const fs::path& root, const fs::path& path) {
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end() && pathAt != path.end();
}

} // namespace

CZcfBitmapPath::CZcfBitmapPath(const std::string& workFolder) {
    std::error_code error;
    // On failure m_root stays empty, and Resolve then refuses every name.
    const fs::path root = fs::canonical(workFolder, error);
    if (!error)
        m_root = root.string();
}

std::optional<std::string> CZcfBitmapPath::Resolve(const std::string& workFolder,
                                                   const std::string& fileName) {
    // Each static call builds a fresh instance, so no listing is kept from one call to the next.
    return CZcfBitmapPath(workFolder).Resolve(fileName);
}

const CZcfBitmapPath::Listing& CZcfBitmapPath::List(const std::string& folder) const {
    // The listing is entered before it is filled, so a folder is listed only once even when
    // listing it fails.
    const auto [known, added] = m_listings.try_emplace(folder);
    if (!added)
        return known->second;
    Listing& listing = known->second;
    // The listing knows each entry's type on most file systems; where it does not, the entry
    // is asked, without following a link.
    const auto kindOf = [](const fs::directory_entry& entry) {
        std::error_code error;
        if (entry.is_symlink(error))
            return Kind::Link;
        return entry.is_regular_file(error) ? Kind::Regular : Kind::Other;
    };
    std::error_code error;
    // Iteration stops at the first error; the entries read up to then are kept, and whole records
    // whether the listing reached the end.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        listing.kinds.emplace(name, kindOf(*it));
        // As in the archive, the folded key keeps the smallest spelling by byte order, independent
        // of the listing's order.
        const auto [first, inserted] = listing.folded.try_emplace(CZcfName::Folded(name), name);
        if (!inserted && name < first->second)
            first->second = std::move(name);
    }
    listing.whole = !error;
    return listing;
}

CZcfBitmapPath::Entry CZcfBitmapPath::FindEntry(const std::string& folder,
                                                const std::string& part) const {
    const Listing& listing = List(folder);
    if (const auto exact = listing.kinds.find(part); exact != listing.kinds.end())
        return {part, exact->second};
    // A cut-short listing may lack an exact name that exists, so that name is asked for directly;
    // symlink_status reports a link as a link instead of following it.
    if (!listing.whole) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(fs::path(folder) / part, error);
        if (fs::exists(status))
            return {part, fs::is_symlink(status)        ? Kind::Link
                          : fs::is_regular_file(status) ? Kind::Regular
                                                        : Kind::Other};
    }
    // Last comes the case-folded spelling; every folded value is also a key of kinds, so at()
    // finds it.
    const auto found = listing.folded.find(CZcfName::Folded(part));
    if (found == listing.folded.end())
        return {};
    return {found->second, listing.kinds.at(found->second)};
}

const CZcfBitmapPath::Folder& CZcfBitmapPath::FindFolder(const std::string& parent,
                                                         const std::string& part) const {
    // Keyed by parent and part, so "Bitmaps" under the root is looked up once for all its files; a
    // missing folder is also cached, without a path.
    const std::string key = parent + '/' + part;
    if (const auto known = m_folders.find(key); known != m_folders.end())
        return known->second;
    Folder folder;
    if (const Entry entry = FindEntry(parent, part); !entry.name.empty()) {
        folder.path = (fs::path(parent) / entry.name).string();
        folder.linked = entry.kind == Kind::Link;
    }
    return m_folders.emplace(key, std::move(folder)).first->second;
}

std::optional<std::string> CZcfBitmapPath::Resolve(const std::string& fileName) const {
    const auto parts = CZcfName::Components(fileName);
    // A name Components cannot take, or a root that could not be found, gives nothing.
    if (!parts || !m_root)
        return std::nullopt;
    const fs::path root(*m_root);
    std::string folder = *m_root;
    bool linked = false;
    // Every part except the last is a folder on the way, and linked records whether any of them
    // was a link: for the parts "Bitmaps" and "a.bmp", only "Bitmaps" is walked here.
    for (std::size_t p = 0; p + 1 < parts->size(); ++p) {
        const Folder& found = FindFolder(folder, (*parts)[p]);
        if (!found.path)
            return std::nullopt;
        folder = *found.path;
        linked = linked || found.linked;
    }
    const Entry entry = FindEntry(folder, parts->back());
    if (entry.name.empty())
        return std::nullopt;
    const fs::path path = fs::path(folder) / entry.name;
    linked = linked || entry.kind == Kind::Link;
    // Without links the path is the folder and plain names below it: inside by its making.
    if (!linked)
        return entry.kind == Kind::Regular ? std::optional(path.string()) : std::nullopt;
    // Links anywhere on the way are resolved before the folder test.
    std::error_code error;
    // canonical follows every link and fails on one that leads nowhere; the result must lie
    // strictly below root and be a regular file.
    const fs::path resolved = fs::canonical(path, error);
    if (error || !IsInside(root, resolved) || !fs::is_regular_file(resolved, error))
        return std::nullopt;
    return resolved.string();
}

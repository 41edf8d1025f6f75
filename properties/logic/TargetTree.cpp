/*
 * Base of the target trees. A Path is the list of child positions from the top level down to an
 * item. Find follows a path, and PathWhere and PathOf search depth-first for an item. Static
 * helpers hold the shared rules for which devices and pages are listed, and for their icons and
 * texts.
 */
#include "TargetTree.h"

#include "FolderDevice.h"
#include "FolderPage.h"
#include "TextFormat.h"

#include <algorithm>

namespace {

// Walks depth-first, parents before children. path holds the positions down to the current item.
// At the first match it returns with path left in place; otherwise each position is popped when
// its subtree fails.
bool Walk(const std::vector<CTargetTreeItem>& items, CTargetTree::Path& path,
          const std::function<bool(const CTargetTree::Path&, const CTargetTreeItem&)>& test) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        path.push_back(static_cast<int>(i));
        if (test(path, items[i]) || Walk(items[i].children, path, test))
            return true;
        path.pop_back();
    }
    return false;
}

bool StartsWith(const CTargetTree::Path& path, const CTargetTree::Path& prefix) {
    return path.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

} // namespace

// For example, {2,0,3} is the fourth child of the first child of the third top-level item. An
// empty path or any position out of range gives nullptr.
const CTargetTreeItem* CTargetTree::Find(const Path& path) const {
    const std::vector<CTargetTreeItem>* level = &m_items;
    const CTargetTreeItem* found = nullptr;
    for (const int position : path) {
        if (position < 0 || static_cast<std::size_t>(position) >= level->size())
            return nullptr;
        found = &(*level)[static_cast<std::size_t>(position)];
        level = &found->children;
    }
    return found;
}

bool CTargetTree::IsLeaf(const Path& path) const {
    const CTargetTreeItem* item = Find(path);
    // A path that names no item is not a leaf.
    return item && item->children.empty();
}

bool CTargetTree::IsListedDevice(const CFolder& folder) {
    return folder.GetFolderType() == CFolder::TypeDevice ||
           folder.GetFolderType() == CFolder::TypeHomeDevice;
}

bool CTargetTree::IsListedPage(const CFolder& device, const CFolder& page) {
    const int type = page.GetFolderType();
    // A home device lists only its home pages; any other device lists only plain pages.
    if (device.GetFolderType() == CFolder::TypeHomeDevice)
        return type == CFolder::TypeHomePage || type == CFolder::TypeHomePage2;
    return type == CFolder::TypePage;
}

int CTargetTree::DeviceIcon(const CFolder& folder) {
    const auto* device = dynamic_cast<const CFolderDevice*>(&folder);
    if (device && device->IsHidden())
        return IconHiddenDevice;
    // Hidden wins over template when both hold.
    return device && device->IsDeviceTemplate() ? IconTemplateDevice : IconDevice;
}

// Whether the remote hides the page: it shows a home page of type 7 even when hidden.
bool CTargetTree::IsHiddenOnRemote(const CFolder& page) {
    const auto* folderPage = dynamic_cast<const CFolderPage*>(&page);
    return folderPage && folderPage->IsHidden() && page.GetFolderType() != CFolder::TypeHomePage;
}

int CTargetTree::PageIcon(const CFolder& page) {
    return IsHiddenOnRemote(page) ? IconHiddenPage : IconPage;
}

std::string CTargetTree::PageText(const CFolder& page) {
    // A page the remote hides keeps its marker here; a hidden home page, which the remote
    // shows, reads as it does there.
    return IsHiddenOnRemote(page) ? page.GetFolderName() : page.GetShownFolderName();
}

std::string CTargetTree::Current(const std::string& text) {
    return CTextFormat::Printf(CurrentFormat, text.c_str());
}

CTargetTree::Path
CTargetTree::PathWhere(const std::function<bool(const Path&, const CTargetTreeItem&)>& test) const {
    Path path;
    // No match gives an empty path.
    return Walk(m_items, path, test) ? path : Path();
}

CTargetTree::Path CTargetTree::PathOf(const CModelObject* object, const Path& below) const {
    if (!object)
        return {};
    // Only items at or below the path given in below can match; an empty below matches anywhere in
    // the tree.
    return PathWhere([&](const Path& path, const CTargetTreeItem& item) {
        return item.object == object && StartsWith(path, below);
    });
}

#pragma once

#include "TargetTreeItem.h"

#include <functional>
#include <string>
#include <vector>

class CDocVorn;
class CFolder;

// The tree of a dialog that picks a target among the document's devices: its lines, the line
// chosen first, and the rules shared by the jump and the link tree. A line is named by its
// path, the positions of it and its ancestors among their siblings from the top.
class CTargetTree {
public:
    using Path = std::vector<int>;
    // The icons both trees give devices and pages.
    enum CommonIcon {
        IconDevice = 1,
        IconHiddenDevice = 2,
        IconTemplateDevice = 3,
        IconPage = 4,
        IconHiddenPage = 5
    };
    static constexpr const char* CurrentFormat = "%s (Currently selected)";

    const std::vector<CTargetTreeItem>& GetItems() const { return m_items; }
    // The line at a path; null for an empty or unknown path.
    const CTargetTreeItem* Find(const Path& path) const;
    // The line selected when the dialog opens, empty for none; its ancestors open expanded.
    const Path& GetPreselected() const { return m_preselected; }
    // A double click on a line without children means OK.
    bool IsLeaf(const Path& path) const;

protected:
    CTargetTree() = default;
    ~CTargetTree() = default;

    // The top-level folders the trees list: the user's devices and the system folder.
    static bool IsListedDevice(const CFolder& folder);
    // The pages a listed device shows: pages of a device, home pages of the system folder.
    static bool IsListedPage(const CFolder& device, const CFolder& page);
    // A device's icon: hidden before template.
    static int DeviceIcon(const CFolder& device);
    // A page's icon: hidden for a hidden page that the remote does not show.
    static int PageIcon(const CFolder& page);
    // A page's line text: a hidden home page of type 7, which the remote shows, without its
    // hidden marker.
    static std::string PageText(const CFolder& page);
    static bool IsHiddenOnRemote(const CFolder& page);
    static std::string Current(const std::string& text);
    // The path of the first line, depth first, that the test accepts; empty when none.
    Path PathWhere(const std::function<bool(const Path&, const CTargetTreeItem&)>& test) const;
    // The path of the line standing for that object below the given line path.
    Path PathOf(const CModelObject* object, const Path& below = {}) const;

    std::vector<CTargetTreeItem> m_items;
    Path m_preselected;
};

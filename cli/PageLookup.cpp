/*
 * Resolves a command's device or page argument. DevicesOf and PagesOf list the candidate folders
 * by position, Pick chooses one by index or by name, and on failure the caller appends a listing
 * of what exists to the reason. Pages are listed as every subfolder of the device, with a null
 * entry wherever a subfolder is no CFolderPage. Indices therefore match folder positions, while
 * non-pages are never picked or listed.
 */
#include "PageLookup.h"

#include "FolderPage.h"
#include "ModelDocument.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

std::vector<const CFolder*> DevicesOf(const CModelDocument& document) {
    std::vector<const CFolder*> devices;
    for (int d = 0; d < document.GetNrOfFolders(); ++d)
        devices.push_back(document.GetFolder(d));
    return devices;
}

std::vector<const CFolder*> PagesOf(const CFolder& device) {
    std::vector<const CFolder*> pages;
    for (int p = 0; p < device.GetNrOfFolders(); ++p)
        pages.push_back(dynamic_cast<const CFolderPage*>(device.GetFolder(p)));
    return pages;
}

// The folder the index or name picks among candidates; -1 with a reason when there is none.
int Pick(const std::vector<const CFolder*>& candidates, const std::string& wanted, bool isIndex,
         const std::string& kind, std::string& reason) {
    const std::string quoted = "\"" + wanted + "\"";
    if (isIndex) {
        // At most nine digits always fit an int, so stoi cannot overflow, and a longer number
        // counts as out of range. Digits only means the index is never negative.
        const bool inRange = wanted.size() <= 9 && std::stoi(wanted) < int(candidates.size());
        const int index = inRange ? std::stoi(wanted) : -1;
        if (index >= 0 && candidates[std::size_t(index)])
            return index;
        reason = "there is no " + kind + " " + wanted;
        return -1;
    }
    std::vector<int> found;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Every candidate is searched so that a second match can be detected.
        if (candidates[i] && (candidates[i]->GetShownFolderName() == wanted ||
                              candidates[i]->GetFolderName() == wanted))
            found.push_back(int(i));
    }
    if (found.size() == 1)
        return found.front();
    if (found.empty())
        reason = "there is no " + kind + " named " + quoted;
    else
        reason = "the " + kind + " name " + quoted + " is ambiguous: choose by index (" +
                 std::to_string(found[0]) + " or " + std::to_string(found[1]) + ")";
    return -1;
}

std::string Listing(const std::vector<const CFolder*>& folders, const std::string& kinds) {
    std::string text = kinds + ":";
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (folders[i])
            text += " " + std::to_string(i) + " \"" + folders[i]->GetShownFolderName() + "\"";
    }
    // An empty list gives "it has no pages" instead of a bare heading.
    return folders.empty() ? "it has no " + kinds : text;
}

} // namespace

CFolder* CPageLookup::FindDevice(const CModelDocument& document, const std::string& wanted,
                                 std::string& reason) {
    const std::vector<const CFolder*> devices = DevicesOf(document);
    const int index = Pick(devices, wanted, IsIndex(wanted), "device", reason);
    if (index < 0) {
        reason += "; " + Listing(devices, "devices");
        return nullptr;
    }
    return document.GetFolder(index);
}

CFolderPage* CPageLookup::FindPage(const CFolder& device, const std::string& wanted,
                                   std::string& reason) {
    const std::vector<const CFolder*> pages = PagesOf(device);
    const int index = Pick(pages, wanted, IsIndex(wanted), "page", reason);
    if (index < 0) {
        // The reason then reads like: there is no page 7 on device "TV"; pages: 0 "Home" 1
        // "Extra".
        reason += " on device \"" + device.GetShownFolderName() + "\"; " + Listing(pages, "pages");
        return nullptr;
    }
    return dynamic_cast<CFolderPage*>(device.GetFolder(index));
}

bool CPageLookup::IsIndex(const std::string& wanted) {
    return !wanted.empty() && std::all_of(wanted.begin(), wanted.end(),
                                          [](unsigned char c) { return std::isdigit(c) != 0; });
}

/*
 * Builds the jump dialog's tree from the document's folders: one line for each listed device, with
 * that device's listed pages as its children. It also turns the line the user accepts back into a
 * device and a page. Each line keeps its folder's index within its parent, and Accept uses that
 * index to fetch the page again.
 */
#include "JumpTargetTree.h"

#include "DialogText.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Prompt.h"

namespace {

bool IsPageIcon(int icon) {
    return icon == CJumpTargetTree::IconPage || icon == CJumpTargetTree::IconHiddenPage;
}

} // namespace

CJumpTargetTree::CJumpTargetTree(const CActionDialogs::JumpRequest& request)
    : m_pDocument(request.document) {
    if (!m_pDocument)
        return;
    for (int i = 0; i < m_pDocument->GetNrOfFolders(); ++i) {
        CFolder* folder = m_pDocument->GetFolder(i);
        if (folder && IsListedDevice(*folder))
            m_items.push_back(DeviceLine(*folder, i, request.currentPage));
    }
    const CFolder* preselected = request.preselected;
    // When editing without a request page, nothing is preselected, rather than falling back to the
    // last jump target.
    if (!preselected && !request.editMode)
        preselected = m_pDocument->GetLastJumpFolder();
    m_preselected = PathOf(preselected);
}

CTargetTreeItem CJumpTargetTree::DeviceLine(CFolder& device, int index,
                                            const CFolder* currentPage) const {
    // The home device takes the system folder icon; every other device takes the icon DeviceIcon
    // gives it.
    const int icon =
        device.GetFolderType() == CFolder::TypeHomeDevice ? IconSystemFolder : DeviceIcon(device);
    CTargetTreeItem line{device.GetFolderName(), icon, index, &device, {}};
    // p counts all of the device's folders, skipped ones included. This means GetFolder(p) in
    // Accept returns this same page.
    for (int p = 0; p < device.GetNrOfFolders(); ++p) {
        CFolder* page = device.GetFolder(p);
        if (!page || !IsListedPage(device, *page))
            continue;
        const std::string text = PageText(*page);
        // The page that is current is shown with its text passed through Current.
        line.children.push_back(
            {page == currentPage ? Current(text) : text, PageIcon(*page), p, page, {}});
    }
    return line;
}

bool CJumpTargetTree::Accept(const Path& selected, CPrompt& prompt,
                             CActionDialogs::JumpChoice& choice) const {
    const CTargetTreeItem* line = Find(selected);
    // The parent path drops the last step: for a selection of {2, 0}, the device line is {2}. An
    // empty selection has no parent, so it yields no device.
    const CTargetTreeItem* deviceLine =
        selected.empty() ? nullptr : Find(Path(selected.begin(), selected.end() - 1));
    auto* device = deviceLine ? dynamic_cast<CFolder*>(deviceLine->object) : nullptr;
    // The page is the device's folder at the line's index, as the tree was built.
    CFolder* page =
        line && IsPageIcon(line->icon) && device ? device->GetFolder(line->index) : nullptr;
    if (!page) {
        prompt.Tell(NoPageMessage, CDialogText::Caption, CPrompt::Icon::Warning);
        return false;
    }
    choice.device = device;
    choice.page = page;
    if (m_pDocument)
        m_pDocument->SetLastJumpFolder(page);
    return true;
}

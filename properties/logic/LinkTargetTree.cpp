/*
 * Builds the link dialog's tree from the document and turns a selected line back into a link. The
 * constructor adds one DeviceLine per listed top-level folder. Each DeviceLine adds PageLine
 * children, with their buttons, and then the device's programmable hard keys. Lines for the edited
 * object get the Current text and a Current icon, so Choose refuses them. The constructor then
 * finds the line to preselect through TargetPath and the base's PathOf. Accept reads the selected
 * path through Choose by its depth and icon, and stores a successful choice as the document's last
 * link target.
 */
#include "LinkTargetTree.h"

#include "DialogText.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "Prompt.h"
#include "WidgetButton.h"

namespace {

using Icon = CLinkTargetTree::Icon;
// Added to a device's common icon when it is the edited one, which moves it onto the Current icons
// of the enum.
constexpr int CurrentOffset = 10;

// Only the common device icons count, so the edited device's icons, shifted by CurrentOffset, fail
// this test.
bool IsLinkableDevice(int icon) {
    return icon == CTargetTree::IconDevice || icon == CTargetTree::IconHiddenDevice ||
           icon == CTargetTree::IconTemplateDevice || icon == Icon::IconSystemFolder;
}

// The link type a remembered target stands for: a button, else a hard key, else a device.
int LinkTypeOf(const CDocVorn::LinkTarget& target) {
    if (target.button)
        return 0;
    if (target.keyIndex >= 0)
        return 1;
    // -1 when the remembered target names nothing; TargetPath then falls to its default case and
    // preselects nothing.
    return target.device ? 2 : -1;
}

} // namespace

CLinkTargetTree::CLinkTargetTree(const CActionDialogs::LinkRequest& request)
    : m_pDocument(request.document), m_pEdited(request.edited) {
    // Without a document the tree stays empty and nothing is preselected.
    if (!m_pDocument)
        return;
    // The folder's position in the document becomes the line's index.
    for (int i = 0; i < m_pDocument->GetNrOfFolders(); ++i) {
        CFolder* folder = m_pDocument->GetFolder(i);
        if (folder && IsListedDevice(*folder))
            m_items.push_back(DeviceLine(*folder, i));
    }
    // A target given by the request wins. In edit mode without one, nothing is preselected; only a
    // new link starts at the last link target.
    if (request.preselectedType >= 0) {
        m_preselected = TargetPath(request.preselectedType, request.preselected);
    } else if (!request.editMode) {
        const CDocVorn::LinkTarget& last = m_pDocument->GetLastLinkTarget();
        m_preselected = TargetPath(LinkTypeOf(last), last);
    }
}

CTargetTreeItem CLinkTargetTree::DeviceLine(CFolder& device, int index) const {
    // The edited object is found by address, on the device line and on every hard key and button
    // line below it.
    const bool current = &device == m_pEdited;
    const std::string& name = device.GetFolderName();
    int icon = DeviceIcon(device) + (current ? CurrentOffset : 0);
    // The home device always shows the system folder icons, whether it is hidden or a template.
    if (device.GetFolderType() == CFolder::TypeHomeDevice)
        icon = current ? IconCurrentSystemFolder : IconSystemFolder;
    CTargetTreeItem line{current ? Current(name) : name, icon, index, &device, {}};
    // p is the page's position among all of the device's folders, not among the listed ones, so
    // indexes can have gaps.
    for (int p = 0; p < device.GetNrOfFolders(); ++p) {
        CFolder* page = device.GetFolder(p);
        if (page && IsListedPage(device, *page))
            line.children.push_back(PageLine(*page, p));
    }
    // k is the hard key's own index, which Accept stores as keyIndex and TargetPath passes back to
    // GetHardkey.
    for (int k = 0; k < device.GetNrOfHardkeys(); ++k) {
        CHardkey* key = device.GetHardkey(k);
        if (!key || !key->IsProgrammable())
            continue;
        const bool currentKey = key == m_pEdited;
        const std::string& keyName = key->GetHardkeyName();
        line.children.push_back({currentKey ? Current(keyName) : keyName,
                                 currentKey ? IconCurrentHardkey : IconHardkey,
                                 k,
                                 key,
                                 {}});
    }
    return line;
}

CTargetTreeItem CLinkTargetTree::PageLine(CFolder& page, int index) const {
    // A folder that is not a CFolderPage keeps a page line with no button children.
    auto* folderPage = dynamic_cast<CFolderPage*>(&page);
    CTargetTreeItem line{PageText(page), PageIcon(page), index, &page, {}};
    for (int w = 0; folderPage && w < folderPage->GetNrOfWidgets(); ++w) {
        auto* button = dynamic_cast<CWidgetButton*>(folderPage->GetWidget(w));
        if (!button || button->GetWidgetType() != CWidget::TypeButton)
            continue;
        const bool current = button == m_pEdited;
        line.children.push_back({current ? Current(button->GetLabel()) : button->GetLabel(),
                                 current ? IconCurrentButton : IconButton,
                                 w,
                                 button,
                                 {}});
    }
    return line;
}

// Each lookup searches only below the path of the level above, so the same object under another
// line cannot match. For example, a button at path {2,0,3} is found below page {2,0}, and that
// page is found below device {2}.
CTargetTree::Path CLinkTargetTree::TargetPath(int linkType,
                                              const CDocVorn::LinkTarget& target) const {
    const Path device = PathOf(target.device);
    if (device.empty())
        return {};
    switch (linkType) {
    case 0: {
        const Path page = PathOf(target.page, device);
        // If the page is not in the tree, the result is empty rather than a button path from
        // elsewhere.
        return page.empty() ? Path() : PathOf(target.button, page);
    }
    case 1:
        return PathOf(target.device->GetHardkey(target.keyIndex), device);
    case 2:
        return device;
    default:
        return {};
    }
}

bool CLinkTargetTree::Accept(const Path& selected, CPrompt& prompt,
                             CActionDialogs::LinkChoice& choice) const {
    CActionDialogs::LinkChoice chosen;
    // choice is written only on success; a failed choice leaves the caller's value untouched.
    if (!Choose(selected, chosen)) {
        prompt.Tell(NoTargetMessage, CDialogText::Caption, CPrompt::Icon::Warning);
        return false;
    }
    choice = chosen;
    if (m_pDocument) {
        CDocVorn::LinkTarget remembered;
        remembered.device = dynamic_cast<CFolderDevice*>(chosen.device);
        remembered.page = chosen.page;
        remembered.button = chosen.button;
        // The hard key line's index is the key's index on its device (see DeviceLine), which is
        // what TargetPath needs to find it again.
        remembered.keyIndex = chosen.hardkey ? Find(selected)->index : -1;
        m_pDocument->SetLastLinkTarget(remembered);
    }
    return true;
}

// An alias names every device by a CFolderDevice, the system folder included: a line whose
// folder is not one cannot be linked to.
bool CLinkTargetTree::Choose(const Path& selected, CActionDialogs::LinkChoice& choice) const {
    const CTargetTreeItem* line = Find(selected);
    if (!line)
        return false;
    // The first position of any path is its device line.
    const CTargetTreeItem* device = Find(Path(selected.begin(), selected.begin() + 1));
    choice.device = dynamic_cast<CFolderDevice*>(device->object);
    if (!choice.device)
        return false;
    // A device can be linked only as a top-level line whose icon is not a Current one.
    if (IsLinkableDevice(line->icon) && selected.size() == 1) {
        choice.linkType = 2;
        return true;
    }
    // Only the common hard key icon is accepted, so the edited hard key fails here.
    if (line->icon == IconHardkey) {
        choice.linkType = 1;
        choice.hardkey = dynamic_cast<CHardkey*>(line->object);
        return choice.hardkey != nullptr;
    }
    // A button sits at depth 3 under a page. The path without its last position gives that page
    // line.
    if (line->icon == IconButton && selected.size() == 3) {
        choice.linkType = 0;
        choice.page =
            dynamic_cast<CFolderPage*>(Find(Path(selected.begin(), selected.end() - 1))->object);
        choice.button = dynamic_cast<CWidgetButton*>(line->object);
        return choice.page && choice.button;
    }
    return false;
}

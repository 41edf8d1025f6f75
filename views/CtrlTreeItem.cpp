/*
 * Makes the tree item for a folder and holds the behaviour that all items share. The double-click
 * action is read from the item's image. Selecting an item and testing it against the selection
 * both use the same tree kind, page and device.
 */
#include "CtrlTreeItem.h"

#include "CtrlDevice.h"
#include "CtrlHome.h"
#include "CtrlPage.h"
#include "FolderPage.h"
#include "FolderRules.h"
#include "Selection.h"

std::unique_ptr<CCtrlTreeItem> CCtrlTreeItem::Make(CFolder* folder) {
    if (!folder)
        return nullptr;
    // The page test comes first, so any CFolderPage becomes a page item whatever its folder type.
    if (auto* page = dynamic_cast<CFolderPage*>(folder))
        return std::make_unique<CCtrlPage>(page);
    if (folder->GetFolderType() == CFolder::TypeHomeDevice)
        return std::make_unique<CCtrlHome>(folder);
    return std::make_unique<CCtrlDevice>(folder);
}

CCtrlTreeItem::Opens CCtrlTreeItem::OpensOf(int image) {
    switch (image) {
    // The non-advanced System page images are not listed, so those pages fall to Nothing and do
    // not open.
    case ImagePage:
    case ImageHiddenPage:
    case ImageHomePage:
    case ImageSystemPageAdvanced:
    case ImageDeviceOverviewAdvanced:
    case ImagePageOverviewAdvanced:
        return Opens::Page;
    case ImageProperties:
        return Opens::Properties;
    default:
        return Opens::Nothing;
    }
}

int CCtrlTreeItem::GetTreeKind() const {
    return CFolderRules::TreeKindOf(m_folder);
}

void CCtrlTreeItem::Select(CCeSelection& selection, CDocBase* document) const {
    // The widget slot is null, so a tree selection never names a widget.
    selection.Set(GetTreeKind(), document, GetPage(), nullptr, GetDevice());
}

bool CCtrlTreeItem::IsSelectedBy(const CCeSelection& selection) const {
    return selection.GetKind() == GetTreeKind() && selection.GetPage() == GetPage() &&
           selection.GetFolder() == GetDevice();
}

#include "CtrlTreeItem.h"

#include "CtrlDevice.h"
#include "CtrlHome.h"
#include "CtrlPage.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Selection.h"

std::unique_ptr<CCtrlTreeItem> CCtrlTreeItem::Make(CFolder* folder) {
    if (!folder)
        return nullptr;
    if (auto* page = dynamic_cast<CFolderPage*>(folder))
        return std::make_unique<CCtrlPage>(page);
    if (folder->GetFolderType() == CFolder::TypeHomeDevice)
        return std::make_unique<CCtrlHome>(folder);
    return std::make_unique<CCtrlDevice>(folder);
}

CCtrlTreeItem::Opens CCtrlTreeItem::OpensOf(int image) {
    switch (image) {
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

void CCtrlTreeItem::Select(CCeSelection& selection, CDocBase* document) const {
    selection.Set(GetTreeKind(), document, GetPage(), nullptr, GetDevice());
}

bool CCtrlTreeItem::IsSelectedBy(const CCeSelection& selection) const {
    return selection.GetKind() == GetTreeKind() && selection.GetPage() == GetPage() &&
           selection.GetFolder() == GetDevice();
}

std::string CCtrlTreeItem::WithoutHiddenMarker(const std::string& name) {
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        return name.substr(1, name.size() - 2);
    return name;
}

std::string CCtrlTreeItem::ShownDeviceName(const CFolder* device) {
    const auto* shown = dynamic_cast<const CFolderDevice*>(device);
    const std::string& name = device->GetFolderName();
    return shown && shown->IsHidden() ? WithoutHiddenMarker(name) : name;
}

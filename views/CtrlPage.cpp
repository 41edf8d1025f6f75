/*
 * The tree item of a page. Its device is its parent folder. Its image is chosen first by that
 * device's type, then, under the System device, by the page's own folder type and the advanced
 * mode.
 */
#include "CtrlPage.h"

#include "FolderPage.h"

CCtrlPage::CCtrlPage(CFolderPage* page) : CCtrlTreeItem(page) {}

CFolder* CCtrlPage::GetDevice() const {
    return GetFolder()->GetParentFolder();
}

CFolderPage* CCtrlPage::GetPage() const {
    // This cast holds because the constructor only takes a CFolderPage.
    return static_cast<CFolderPage*>(GetFolder());
}

std::string CCtrlPage::GetLabel() const {
    return GetFolder()->GetFolderName();
}

int CCtrlPage::DeviceType() const {
    const CFolder* device = GetDevice();
    // A page without a parent counts as a page of an ordinary device.
    return device ? device->GetFolderType() : CFolder::TypeDevice;
}

int CCtrlPage::GetImage(const Display& display) const {
    const bool advanced = display.advancedMode;
    if (DeviceType() == CFolder::TypeHomeDevice)
        return ImageHomePage;
    if (DeviceType() == CFolder::TypeSystemDevice) {
        // A System device page of any other type falls through to the ordinary page images below.
        switch (GetFolder()->GetFolderType()) {
        case CFolder::TypeSystemPage2:
            return advanced ? ImageDeviceOverviewAdvanced : ImageDeviceOverview;
        case CFolder::TypeSystemPage3:
            return advanced ? ImagePageOverviewAdvanced : ImagePageOverview;
        case CFolder::TypeSystemPage:
            return advanced ? ImageSystemPageAdvanced : ImageSystemPage;
        default:
            break;
        }
    }
    return GetPage()->IsHidden() ? ImageHiddenPage : ImagePage;
}

/*
 * The tree item of a top-level device folder. Its label comes from the shown folder name. Its
 * image depends on the folder type and, for a CFolderDevice, on its hidden and template flags.
 */
#include "CtrlDevice.h"

#include "FolderDevice.h"

CCtrlDevice::CCtrlDevice(CFolder* device) : CCtrlTreeItem(device) {}

bool CCtrlDevice::IsSystemDevice() const {
    return GetFolder()->GetFolderType() == CFolder::TypeSystemDevice;
}

std::string CCtrlDevice::GetLabel() const {
    return GetFolder()->GetShownFolderName();
}

int CCtrlDevice::GetImage(const Display& display) const {
    if (IsSystemDevice())
        return display.protectedConfiguration ? ImageProtectedSystem : ImageSystem;
    // A folder that is not a CFolderDevice gets the plain device image. Hidden is tested before
    // template, so a hidden template shows as hidden.
    const auto* device = dynamic_cast<const CFolderDevice*>(GetFolder());
    if (device && device->IsHidden())
        return ImageHiddenDevice;
    if (device && device->IsDeviceTemplate())
        return ImageTemplateDevice;
    return ImageDevice;
}

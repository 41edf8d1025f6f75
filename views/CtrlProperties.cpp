#include "CtrlProperties.h"

#include "Folder.h"

std::string CCtrlProperties::GetLabel() const {
    return ShownDeviceName(GetFolder()) + " Properties";
}

int CCtrlProperties::GetTreeKind() const {
    return GetFolder()->GetFolderType() == CFolder::TypeHomeDevice ? KindHome : KindDevice;
}

/*
 * The label adds " Properties" to the shown name, so a device shown as "TV" gives "TV Properties".
 */
#include "CtrlProperties.h"

#include "Folder.h"

std::string CCtrlProperties::GetLabel() const {
    return GetFolder()->GetShownFolderName() + " Properties";
}

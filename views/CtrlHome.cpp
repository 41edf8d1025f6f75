/*
 * The Home device's label is the folder name as stored.
 */
#include "CtrlHome.h"

#include "Folder.h"

std::string CCtrlHome::GetLabel() const {
    return GetFolder()->GetFolderName();
}

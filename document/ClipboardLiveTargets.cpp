/*
 * Gathers, by depth-first recursion, the addresses of every device, page, page button and hard key
 * under a folder. Pasted aliases keep only the targets found in these sets.
 */
#include "ClipboardLiveTargets.h"

#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "WidgetButton.h"

void CClipboardLiveTargets::CollectFrom(const CFolder* folder) {
    // A null folder or child adds nothing, so a null entry in the tree ends that branch.
    if (!folder)
        return;
    if (auto* device = dynamic_cast<const CFolderDevice*>(folder))
        devices.insert(device);
    if (auto* page = dynamic_cast<const CFolderPage*>(folder)) {
        pages.insert(page);
        for (int w = 0; w < page->GetNrOfWidgets(); ++w) {
            if (auto* button = dynamic_cast<const CWidgetButton*>(page->GetWidget(w)))
                buttons.insert(button);
        }
    }
    for (int k = 0; k < folder->GetNrOfHardkeys(); ++k) {
        if (const CHardkey* key = folder->GetHardkey(k))
            keys.insert(key);
    }
    // Each folder is entered before its children, and the recursion goes as deep as the folder
    // tree.
    for (int f = 0; f < folder->GetNrOfFolders(); ++f)
        CollectFrom(folder->GetFolder(f));
}

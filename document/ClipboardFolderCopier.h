#pragma once

#include <vector>

class CFolderDevice;
class CFolderPage;
class CWidget;
struct CClipboardCopyContext;

// Deep copies of pages (with their widgets and frames) and devices (with their actions and
// pages) into or out of the clipboard. Each answers a new object the caller owns.
class CClipboardFolderCopier {
public:
    static CFolderPage* CopyPage(const CFolderPage& source, const CClipboardCopyContext& context);
    // Several objects of a page: a page-shaped container (no folder fields) holding copies of
    // those of the widgets that stand on the source page, in the page's order, and new frames
    // over the copies for each frame of the page whose members are all among them. A copied
    // member whose frame stays behind is a single widget in the copy.
    static CFolderPage* CopyObjects(const CFolderPage& source,
                                    const std::vector<const CWidget*>& widgets,
                                    const CClipboardCopyContext& context);
    // Without hard keys: the document gives a device added to it the standard keys, and the
    // keys' content travels separately.
    static CFolderDevice* CopyDevice(const CFolderDevice& source, CClipboardCopyContext context);
};

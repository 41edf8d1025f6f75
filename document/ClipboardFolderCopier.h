#pragma once

class CFolderDevice;
class CFolderPage;
struct CClipboardCopyContext;

// Deep copies of pages (with their widgets and frames) and devices (with their actions and
// pages) into or out of the clipboard. Each answers a new object the caller owns.
class CClipboardFolderCopier {
public:
    static CFolderPage* CopyPage(const CFolderPage& source, const CClipboardCopyContext& context);
    // Without hard keys: the document gives a device added to it the standard keys, and the
    // keys' content travels separately.
    static CFolderDevice* CopyDevice(const CFolderDevice& source, CClipboardCopyContext context);
};

#pragma once

class CFolder;
class CHardkeySet;
struct CClipboardCopyContext;

// Carries the hard keys of a device (or the remote) through the clipboard: their labels,
// GIDs, function ids and actions.
class CClipboardHardkeyCopier {
public:
    // Adds copies of the folder's keys to into.
    static void TakeKeys(const CFolder& folder, CHardkeySet& into,
                         const CClipboardCopyContext& context);
    // Copies the held keys' labels, GIDs, function ids and actions onto the folder's keys of
    // the same ids; their earlier actions are replaced.
    static void PasteKeys(const CHardkeySet& heldKeys, CFolder& folder,
                          const CClipboardCopyContext& context);
};

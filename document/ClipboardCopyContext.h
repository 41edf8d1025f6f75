#pragma once

#include "ExtendedData.h"

#include <vector>

class CFolderDevice;
class CModelDocument;
struct CClipboardLiveTargets;

// How one copy is made: into the clipboard from a document, or out of it for a target.
struct CClipboardCopyContext {
    const CModelDocument* from = nullptr; // the pool the source's bitmap indices refer to
    CModelDocument* to = nullptr;         // the new objects' document and bitmap pool
    bool paste = false;
    // Pasting: the device whose IR code set decides whether database codes stay, and the
    // targets aliases may keep (null: aliases are left out).
    const CFolderDevice* targetDevice = nullptr;
    const CClipboardLiveTargets* live = nullptr;
    // Copying in: where database IR codes note their device, and whether an alias was taken.
    std::vector<CExtendedData>* identities = nullptr;
    bool* carriesLinks = nullptr;

    // A copy into the clipboard's own document from a source document.
    static CClipboardCopyContext CopyIn(const CModelDocument* source, CModelDocument& store,
                                        std::vector<CExtendedData>& identities, bool& carriesLinks);
};

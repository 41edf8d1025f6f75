#pragma once

#include "ClipboardCopyContext.h"
#include "ClipboardLiveTargets.h"

class CDocBase;
class CFolderDevice;
class CModelDocument;

// A paste's context with the live targets it refers to: copies come out of the clipboard's
// store into the target document. Aliases are kept only when keepAliases is set (the target
// is the document the content was copied from), and then only towards live targets.
struct CClipboardPasteScope {
    CClipboardPasteScope(const CModelDocument& store, CDocBase* target, const CFolderDevice* device,
                         bool keepAliases);
    CClipboardPasteScope(const CClipboardPasteScope&) = delete;
    CClipboardPasteScope& operator=(const CClipboardPasteScope&) = delete;

    CClipboardLiveTargets live;
    CClipboardCopyContext context;
};

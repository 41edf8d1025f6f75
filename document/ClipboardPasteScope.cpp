/*
 * Prepares a paste from the store into the target. Live targets are collected only when aliases
 * may be kept, and the context points at this scope's own set, which is why copying the scope is
 * deleted.
 */
#include "ClipboardPasteScope.h"

#include "DocBase.h"

CClipboardPasteScope::CClipboardPasteScope(const CModelDocument& store, CDocBase* target,
                                           const CFolderDevice* device, bool keepAliases) {
    if (keepAliases) {
        for (int f = 0; f < target->GetNrOfFolders(); ++f)
            live.CollectFrom(target->GetFolder(f));
    }
    context.from = &store;
    context.to = target;
    context.paste = true;
    context.targetDevice = device;
    context.live = keepAliases ? &live : nullptr;
}

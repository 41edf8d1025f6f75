/*
 * Builds the context for copying into the clipboard's store. Paste stays false, so the action
 * copiers note database IR identities and taken aliases through the two pointers set below.
 */
#include "ClipboardCopyContext.h"

CClipboardCopyContext CClipboardCopyContext::CopyIn(const CModelDocument* source,
                                                    CModelDocument& store,
                                                    std::vector<CExtendedData>& identities,
                                                    bool& carriesLinks) {
    CClipboardCopyContext context;
    context.from = source;
    context.to = &store;
    context.identities = &identities;
    context.carriesLinks = &carriesLinks;
    return context;
}

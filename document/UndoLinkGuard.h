#pragma once

#include <vector>

class CDocBase;
class CFolderDevice;
class CFolderPage;
class CWidget;

// The link bookkeeping of undo and redo: an object that others link to (by alias actions) is
// removed only after the user agreed that the links go with it.
class CUndoLinkGuard {
public:
    explicit CUndoLinkGuard(CDocBase& document) : m_doc(document) {}

    // Asks whether the links to the object ("button", "page", "device") may be removed.
    bool ConfirmLinkRemoval(const char* what) const;
    // Removing buttons that others link to asks first; Yes removes the links.
    bool ClearLinksOfButtons(CFolderPage& page, const std::vector<CWidget*>& widgets) const;
    // The device the page stands in, or null.
    static CFolderDevice* DeviceOf(const CFolderPage* page);

private:
    CDocBase& m_doc;
};

#pragma once

#include <vector>

class CActionAlias;
class CDocBase;
class CFolderDevice;
class CFolderPage;
class CKeptAliases;
class CWidget;

// The link bookkeeping of undo and redo: an object that others link to (by alias actions) is
// removed only after the user agreed that the links go with it. A redo replays a removal the
// user agreed to when making it, so a guard for replaying asks nothing and agrees.
class CUndoLinkGuard {
public:
    explicit CUndoLinkGuard(CDocBase& document, bool replay = false)
        : m_doc(document), m_replay(replay) {}

    // Asks whether the links to the object ("button", "page", "device") may be removed.
    bool ConfirmLinkRemoval(const char* what) const;
    // Removing buttons that others link to asks first; Yes removes the links, into kept.
    bool ClearLinksOfButtons(CFolderPage& page, const std::vector<CWidget*>& widgets,
                             CKeptAliases* kept) const;
    // Puts the kept aliases back into their owners' lists at their indices, newest first,
    // and raises their targets' counts again. An alias whose owner or targets are not in the
    // tree, or whose index no longer fits, is destroyed instead. Empties kept.
    void PutBackLinks(CKeptAliases& kept) const;
    // True when the alias has every target its type uses and all of them stand in the
    // document's tree.
    static bool TargetsInTree(const CDocBase& document, const CActionAlias& alias);
    // The device the page stands in, or null.
    static CFolderDevice* DeviceOf(const CFolderPage* page);

private:
    CDocBase& m_doc;
    bool m_replay;
};

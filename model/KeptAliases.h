#pragma once

#include <vector>

class CActionAlias;
class CActionSet;
class CModelObject;

// Aliases taken out of the action lists of other objects because what they point at left
// the tree, kept so that they can go back where they were when it returns (undo).
//
// Each entry names the owner of the list (a button, a hard key or a device), the alias's
// index in that list and the alias, in the order they were taken out. A kept alias is
// detached: its targets' counts were lowered and it has no document, so destroying it
// lowers nothing again. The list owns the aliases it holds and destroys them with itself.
class CKeptAliases {
public:
    struct Entry {
        CModelObject* owner = nullptr; // not owned
        int index = -1;
        CActionAlias* alias = nullptr; // owned while kept
    };

    CKeptAliases() = default;
    ~CKeptAliases();
    CKeptAliases(const CKeptAliases&) = delete;
    CKeptAliases& operator=(const CKeptAliases&) = delete;

    // Takes the alias at the index out of the owner's list into this one; its targets'
    // counts are lowered and it forgets its document.
    void TakeOut(CModelObject* owner, CActionSet& actions, int index);

    bool IsEmpty() const { return m_entries.empty(); }
    int GetNrOfAliases() const { return static_cast<int>(m_entries.size()); }
    // Hands the entries over to the caller, newest first, and empties the list: the caller
    // owns their aliases from then on.
    std::vector<Entry> Release();

    // The action list of an owner (button, hard key or device); null for any other object.
    static CActionSet* ActionListOf(CModelObject* owner);

private:
    std::vector<Entry> m_entries;
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CAction;
class CActionSet;
class CDocBase;
class CHardkey;
class CModelObject;
class CUndoRedoElement;

// The edits of an action list (a button's, a device's or a hard key's) and of its owner's
// GID, each one undoable step on the document's one road: the element is recorded, the list
// changed, the document marked modified and the views told (a CViewHint of kind Actions
// naming the owner).
//
// An action handed in is new: in no list, an alias's targets not yet counted. The edit takes
// it over, attaches it (it learns the document; an alias counts on its targets) and destroys
// it when the edit is refused. An action an edit takes out goes into the undo element,
// detached. Taking away the last database IR code of a button or hard key clears its
// function id, and the element keeps the old one for undo.
class CActionListEdit {
public:
    explicit CActionListEdit(CDocBase& document) : m_doc(document) {}

    // Appends the action and answers its index; -1 when the owner has no action list or is
    // not in the document, or for an alias whose targets are not all in the document (or
    // that is meant for the System device's own list).
    int Append(CModelObject* owner, std::unique_ptr<CAction> action);
    // False for an index out of range.
    bool Remove(CModelObject* owner, int index);
    // False for equal indices or one out of range.
    bool Exchange(CModelObject* owner, int first, int second);
    // Every change of an existing action: the new one takes the old one's place.
    bool Replace(CModelObject* owner, int index, std::unique_ptr<CAction> action);
    // False when the GID is the owner's already (nothing is recorded). A choice the page
    // makes itself (a mode switch) leaves the modified state as it is.
    bool SetGID(CModelObject* owner, std::int32_t gid);
    // The on-screen label of a firm key, as one step back to before (the label the key had
    // when the user started typing, which may have been shown in place meanwhile). False
    // when the key is not in the document or nothing changed since before.
    bool SetHardkeyLabel(CHardkey* key, const std::string& label, const std::string& before);

private:
    // The owner's action list when the owner stands in the document's tree.
    CActionSet* ListOf(CModelObject* owner) const;
    // The new action may enter the owner's list: not null, an alias with its targets in the
    // tree and in a list whose links a deleted target clears.
    bool MayEnter(CModelObject* owner, const CAction* action) const;
    // Records an element of the type for the owner, with its function id of before.
    CUndoRedoElement* Record(int type, CModelObject* owner,
                             const std::function<void(CUndoRedoElement&)>& fill,
                             const std::function<void()>& change);

    CDocBase& m_doc;
};

#pragma once

class CAction;
class CActionSet;
class CDocBase;
class CUndoRedoElement;

// Undoes and redoes the edits of an action list (a button's, a device's or a hard key's):
// an action appended (601) or removed (602), two actions exchanged (603), an action replaced
// by an edited one (604) and the owner's GID (605).
//
// Each finds the actions it concerns in the list by their address. A step whose owner is no
// longer in the tree, whose actions are gone, or which would bring back an alias whose
// targets are not all in the tree fails and leaves the model as it is.
class CUndoActionApplier {
public:
    using Element = CUndoRedoElement;

    explicit CUndoActionApplier(CDocBase& document) : m_doc(document) {}

    bool RemoveAppended(Element& element, Element& opposite);
    bool InsertRemoved(Element& element, Element& opposite);
    bool Exchange(Element& element, Element& opposite);
    bool Replace(Element& element, Element& opposite);
    bool ApplyGID(Element& element, Element& opposite);
    bool ApplyHardkeyLabel(Element& element, Element& opposite);

private:
    // The owner's list while the owner stands in the tree, else null; names the owner in the
    // opposite and saves its function id there.
    CActionSet* ListOf(const Element& element, Element& opposite) const;
    // An alias comes back only to targets that are all in the tree.
    bool MayReturn(const CAction* action) const;
    static void RestoreFunctionID(const Element& element);

    CDocBase& m_doc;
};

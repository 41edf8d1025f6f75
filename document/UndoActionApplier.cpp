/*
 * Applies one action-list undo or redo element and fills the opposite element so that applying
 * that one reverses the step. Each method resolves the owner's list through ListOf and returns
 * false, leaving the list unchanged, when the owner has no list, has left the tree or the recorded
 * action is missing or may not return.
 */
#include "UndoActionApplier.h"

#include "ActionAlias.h"
#include "ActionOwner.h"
#include "ActionSet.h"
#include "DocBase.h"
#include "Hardkey.h"
#include "TreeLineage.h"
#include "UndoLinkGuard.h"
#include "UndoRedoElement.h"

#include <algorithm>

// The owner and its function ID from before this step go into the opposite record, which lets
// RestoreFunctionID put the ID back when that record is applied.
CActionSet* CUndoActionApplier::ListOf(const Element& element, Element& opposite) const {
    CModelObject* owner = element.GetActionList().owner;
    CActionSet* actions = CActionOwner::ListOf(owner);
    if (!actions || !CTreeLineage::IsInTree(m_doc, owner))
        return nullptr;
    CActionListRecord& record = opposite.GetActionList();
    record.owner = owner;
    record.functionId = CActionOwner::GetFunctionID(owner);
    return actions;
}

// A null action never returns. An alias returns only while CUndoLinkGuard::TargetsInTree accepts
// it for this document, and any other action always may.
bool CUndoActionApplier::MayReturn(const CAction* action) const {
    auto* alias = dynamic_cast<const CActionAlias*>(action);
    return action && (!alias || CUndoLinkGuard::TargetsInTree(m_doc, *alias));
}

// When the record's functionId is not set, the owner's current ID stays as it is.
void CUndoActionApplier::RestoreFunctionID(const Element& element) {
    const CActionListRecord& record = element.GetActionList();
    if (record.functionId)
        CActionOwner::SetFunctionID(record.owner, *record.functionId);
}

bool CUndoActionApplier::RemoveAppended(Element& element, Element& opposite) {
    CActionSet* actions = ListOf(element, opposite);
    const int index =
        actions ? CActionOwner::IndexOf(*actions, element.GetActionList().action) : -1;
    if (index < 0)
        return false;
    CActionListRecord& removed = opposite.GetActionList();
    removed.index = index;
    // The opposite record takes ownership of the removed action together with its former index,
    // ready for InsertRemoved.
    removed.held.reset(CActionOwner::TakeOut(*actions, index));
    RestoreFunctionID(element);
    return true;
}

bool CUndoActionApplier::InsertRemoved(Element& element, Element& opposite) {
    CActionListRecord& record = element.GetActionList();
    CActionSet* actions = ListOf(element, opposite);
    if (!actions || !MayReturn(record.held.get()))
        return false;
    // Edits without history may have shortened the list meanwhile.
    const int index = std::clamp(record.index, 0, actions->GetNrOfActions());
    // A record index of 5 on a list now 3 long lands at 3, the end. The pointer is copied before
    // release hands ownership to the list, so the opposite element can find this action again.
    opposite.GetActionList().action = record.held.get();
    CActionOwner::PutIn(*actions, index, record.held.release(), &m_doc);
    RestoreFunctionID(element);
    return true;
}

bool CUndoActionApplier::Exchange(Element& element, Element& opposite) {
    const CActionListRecord& record = element.GetActionList();
    CActionSet* actions = ListOf(element, opposite);
    // Exchanging an action with itself is refused.
    if (!actions || record.action == record.other)
        return false;
    const int first = CActionOwner::IndexOf(*actions, record.action);
    const int second = CActionOwner::IndexOf(*actions, record.other);
    if (first < 0 || second < 0)
        return false;
    // Both indices are found before either write. The opposite record keeps the same pair, so
    // applying it swaps them back.
    actions->SetAction(first, record.other);
    actions->SetAction(second, record.action);
    opposite.GetActionList().action = record.action;
    opposite.GetActionList().other = record.other;
    return true;
}

bool CUndoActionApplier::Replace(Element& element, Element& opposite) {
    CActionListRecord& record = element.GetActionList();
    CActionSet* actions = ListOf(element, opposite);
    const int index = actions ? CActionOwner::IndexOf(*actions, record.action) : -1;
    if (index < 0 || !MayReturn(record.held.get()))
        return false;
    CActionListRecord& replaced = opposite.GetActionList();
    replaced.index = index;
    replaced.action = record.held.get();
    // Swap hands back the action that stood at index, and the opposite record owns it. The
    // newcomer is recorded as action, so the reverse Replace finds it by that pointer.
    replaced.held.reset(CActionOwner::Swap(*actions, index, record.held.release(), &m_doc));
    RestoreFunctionID(element);
    return true;
}

bool CUndoActionApplier::ApplyGID(Element& element, Element& opposite) {
    if (!ListOf(element, opposite))
        return false;
    CModelObject* owner = element.GetActionList().owner;
    // The old GID is saved before the new one is set.
    opposite.GetActionList().gid = CActionOwner::GetGID(owner);
    CActionOwner::SetGID(owner, element.GetActionList().gid);
    return true;
}

bool CUndoActionApplier::ApplyHardkeyLabel(Element& element, Element& opposite) {
    // Only owners that are hard keys qualify, and ListOf still requires their action list to be in
    // the tree.
    auto* key = dynamic_cast<CHardkey*>(element.GetActionList().owner);
    if (!key || !ListOf(element, opposite))
        return false;
    opposite.SetButtonLabel(key->GetHardkeyLabel());
    key->SetHardkeyLabel(element.GetButtonLabel());
    return true;
}

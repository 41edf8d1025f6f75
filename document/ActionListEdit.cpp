/*
 * Carries out each action-list edit as one recorded undo step. ListOf finds the owner's list only
 * while the owner stands in the document's tree, and MayEnter vets a new action. Record wraps
 * CDocumentEdit's Record so that every element carries the owner and its function id of before.
 * Each edit method checks its arguments first and fails without recording anything. Otherwise it
 * hands Record a fill function, which stores what undo needs, and a change function, which alters
 * the list.
 */
#include "ActionListEdit.h"

#include "ActionAlias.h"
#include "ActionOwner.h"
#include "ActionSet.h"
#include "DocBase.h"
#include "DocumentEdit.h"
#include "Hardkey.h"
#include "TreeLineage.h"
#include "UndoLinkGuard.h"
#include "UndoRedoElement.h"

CActionSet* CActionListEdit::ListOf(CModelObject* owner) const {
    // A key the user cannot program (contrast, page up and down) keeps no list of its own:
    // the file leaves it out.
    if (auto* key = dynamic_cast<CHardkey*>(owner); key && !key->IsProgrammable())
        return nullptr;
    CActionSet* actions = CActionOwner::ListOf(owner);
    // An owner outside the tree gets no list, so every edit refuses it.
    return actions && CTreeLineage::IsInTree(m_doc, owner) ? actions : nullptr;
}

bool CActionListEdit::MayEnter(CModelObject* owner, const CAction* action) const {
    auto* alias = dynamic_cast<const CActionAlias*>(action);
    // A null action is refused and any non-alias action passes; only an alias goes on to the
    // further checks.
    if (!action || !alias)
        return action != nullptr;
    // Deleting a target clears the links of every list but the System device's own (the
    // first top-level folder): an alias there would outlive its target.
    if (m_doc.GetNrOfFolders() > 0 && owner == m_doc.GetFolder(0))
        return false;
    return CUndoLinkGuard::TargetsInTree(m_doc, *alias);
}

CUndoRedoElement* CActionListEdit::Record(int type, CModelObject* owner,
                                          const std::function<void(CUndoRedoElement&)>& fill,
                                          const std::function<void()>& change) {
    return CDocumentEdit(m_doc).Record(
        type,
        [&](CUndoRedoElement& e) {
            CActionListRecord& record = e.GetActionList();
            record.owner = owner;
            // Read here, before the change runs, because Remove and Replace may clear it through
            // DropUnusedFunctionID.
            record.functionId = CActionOwner::GetFunctionID(owner);
            fill(e);
        },
        change);
}

int CActionListEdit::Append(CModelObject* owner, std::unique_ptr<CAction> action) {
    CActionSet* actions = ListOf(owner);
    if (!actions || !MayEnter(owner, action.get()))
        return -1;
    // The action goes at the end: in a list of 3 actions its index is 3.
    const int index = actions->GetNrOfActions();
    // Released before recording: both lambdas carry the raw pointer, and PutIn hands it to the
    // list.
    CAction* appended = action.release();
    Record(
        601, owner, [&](CUndoRedoElement& e) { e.GetActionList().action = appended; },
        [&] { CActionOwner::PutIn(*actions, index, appended, &m_doc); });
    return index;
}

bool CActionListEdit::Remove(CModelObject* owner, int index) {
    CActionSet* actions = ListOf(owner);
    if (!actions || !actions->GetAction(index))
        return false;
    // The change needs the element that fill recorded, so fill must have run first and set this
    // pointer.
    CUndoRedoElement* element = nullptr;
    Record(
        602, owner,
        [&](CUndoRedoElement& e) {
            e.GetActionList().index = index;
            element = &e;
        },
        [&] {
            // held takes ownership of the removed action, keeping it for undo.
            element->GetActionList().held.reset(CActionOwner::TakeOut(*actions, index));
            CActionOwner::DropUnusedFunctionID(owner);
        });
    return true;
}

bool CActionListEdit::Exchange(CModelObject* owner, int first, int second) {
    CActionSet* actions = ListOf(owner);
    if (!actions || first == second || !actions->GetAction(first) || !actions->GetAction(second))
        return false;
    // The element records both actions as they stood, so undo can swap them back; nothing is
    // created or destroyed.
    CAction* a = actions->GetAction(first);
    CAction* b = actions->GetAction(second);
    Record(
        603, owner,
        [&](CUndoRedoElement& e) {
            e.GetActionList().action = a;
            e.GetActionList().other = b;
        },
        [&] {
            // A swap in place: with first 0 and second 2, the list A, B, C becomes C, B, A.
            actions->SetAction(first, b);
            actions->SetAction(second, a);
        });
    return true;
}

bool CActionListEdit::Replace(CModelObject* owner, int index, std::unique_ptr<CAction> action) {
    CActionSet* actions = ListOf(owner);
    if (!actions || !actions->GetAction(index) || !MayEnter(owner, action.get()))
        return false;
    // Released as in Append; after Swap the list holds the new action.
    CAction* incoming = action.release();
    CUndoRedoElement* element = nullptr;
    Record(
        604, owner,
        [&](CUndoRedoElement& e) {
            e.GetActionList().index = index;
            e.GetActionList().action = incoming;
            element = &e;
        },
        [&] {
            // Swap answers the action it displaced, which held then owns.
            element->GetActionList().held.reset(
                CActionOwner::Swap(*actions, index, incoming, &m_doc));
            CActionOwner::DropUnusedFunctionID(owner);
        });
    return true;
}

bool CActionListEdit::SetGID(CModelObject* owner, std::int32_t gid) {
    // An unchanged GID records nothing, so undo never holds an empty step.
    if (!ListOf(owner) || CActionOwner::GetGID(owner) == gid)
        return false;
    Record(
        605, owner,
        [&](CUndoRedoElement& e) { e.GetActionList().gid = CActionOwner::GetGID(owner); },
        [&] { CActionOwner::SetGID(owner, gid); });
    return true;
}

bool CActionListEdit::SetHardkeyLabel(CHardkey* key, const std::string& label,
                                      const std::string& before) {
    // Equal texts record nothing, even when the key showed other text while the user typed.
    if (!ListOf(key) || label == before)
        return false;
    Record(
        606, key, [&](CUndoRedoElement& e) { e.SetButtonLabel(before); },
        [&] { key->SetHardkeyLabel(label); });
    return true;
}

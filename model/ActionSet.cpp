/*
 * Keeps an action list as a vector of raw pointers with index-checked access; every method answers
 * a failure value instead of touching an out-of-range index. Only RemoveAction, RemoveAllActions
 * in destroy mode and the destructor delete actions; the other methods only move pointers.
 */
#include "ActionSet.h"

#include "Action.h"
#include "ActionIRCode.h"

CActionSet::~CActionSet() {
    RemoveAllActions();
}

CActionSet& CActionSet::operator=(const CActionSet& other) {
    CopyActions(other);
    return *this;
}

int CActionSet::AddAction(CAction* action) {
    if (!action)
        return -1;
    m_actions.push_back(action);
    // The new index is the count after the push minus one; for example, appending to a list of 3
    // answers 3.
    return GetNrOfActions() - 1;
}

CAction* CActionSet::GetAction(int index) const {
    if (index < 0 || index >= GetNrOfActions())
        return nullptr;
    return m_actions[static_cast<std::size_t>(index)];
}

bool CActionSet::SetAction(int index, CAction* action) {
    if (!action || index < 0 || index >= GetNrOfActions())
        return false;
    m_actions[static_cast<std::size_t>(index)] = action;
    return true;
}

bool CActionSet::SetActionToNULL(int index) {
    if (index < 0 || index >= GetNrOfActions())
        return false;
    m_actions[static_cast<std::size_t>(index)] = nullptr;
    return true;
}

bool CActionSet::RemoveAction(int index) {
    if (index < 0 || index >= GetNrOfActions())
        return false;
    CAction* action = m_actions[static_cast<std::size_t>(index)];
    // Out of the list before it is destroyed: an alias's destructor may walk the lists.
    m_actions.erase(m_actions.begin() + index);
    delete action;
    return true;
}

CAction* CActionSet::DetachAction(int index) {
    // GetAction already answers null out of range. The repeated range check keeps erase from
    // running on a bad index.
    CAction* action = GetAction(index);
    if (index >= 0 && index < GetNrOfActions())
        m_actions.erase(m_actions.begin() + index);
    return action;
}

bool CActionSet::InsertAction(int index, CAction* action) {
    if (!action || index < 0 || index > GetNrOfActions())
        return false;
    m_actions.insert(m_actions.begin() + index, action);
    return true;
}

void CActionSet::RemoveAllActions(RemoveMode mode) {
    // Swapping into a local first leaves the member list empty before any destructor runs. An
    // alias destructor that walks the lists therefore finds none of these actions.
    std::vector<CAction*> actions;
    actions.swap(m_actions);
    if (mode == RemoveMode::Destroy) {
        for (CAction* action : actions)
            delete action;
    }
}

void CActionSet::CopyActions(const CActionSet& other) {
    if (&other != this)
        m_actions = other.m_actions;
}

bool CActionSet::HasDatabaseIRCode() const {
    for (const CAction* action : m_actions) {
        if (!action || action->GetActionType() != CAction::TypeIRCode)
            continue;
        // The type check comes first. The cast still guards against an action whose type says IR
        // code but whose class is not CActionIRCode.
        auto* code = dynamic_cast<const CActionIRCode*>(action);
        if (code && code->GetIRCodeType() == CActionIRCode::IRDatabase)
            return true;
    }
    return false;
}

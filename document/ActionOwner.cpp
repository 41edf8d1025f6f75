/*
 * Static helpers that let the action list edits treat a button, a device and a hard key alike. The
 * list is looked up through CKeptAliases, and GID and function id calls are sent to the matching
 * owner type by dynamic_cast; any other object reads as -1 or nothing, and writes to it are
 * ignored. Attach and Detach keep an action's document and an alias's link count in step with its
 * place in a list. TakeOut, PutIn and Swap pair each list change with the matching attach or
 * detach, so an action handed back to the caller is always detached.
 */
#include "ActionOwner.h"

#include "ActionAlias.h"
#include "ActionSet.h"
#include "FolderDevice.h"
#include "Hardkey.h"
#include "KeptAliases.h"
#include "WidgetButton.h"

// An object counts as an owner exactly when it has a list; the const_cast only meets the signature
// of ListOf.
bool CActionOwner::IsOwner(const CModelObject* owner) {
    return ListOf(const_cast<CModelObject*>(owner)) != nullptr;
}

CActionSet* CActionOwner::ListOf(CModelObject* owner) {
    return CKeptAliases::ActionListOf(owner);
}

std::int32_t CActionOwner::GetGID(const CModelObject* owner) {
    if (auto* button = dynamic_cast<const CWidgetButton*>(owner))
        return button->GetGID();
    if (auto* device = dynamic_cast<const CFolderDevice*>(owner))
        return device->GetGID();
    if (auto* key = dynamic_cast<const CHardkey*>(owner))
        return key->GetGID();
    // A null owner also ends here, since dynamic_cast of a null pointer gives null.
    return -1;
}

void CActionOwner::SetGID(CModelObject* owner, std::int32_t gid) {
    if (auto* button = dynamic_cast<CWidgetButton*>(owner))
        button->SetGID(gid);
    else if (auto* device = dynamic_cast<CFolderDevice*>(owner))
        device->SetGID(gid);
    else if (auto* key = dynamic_cast<CHardkey*>(owner))
        key->SetGID(gid);
}

// A device falls through to nothing, the same answer as for an object that is no owner.
std::optional<CFunctionID> CActionOwner::GetFunctionID(const CModelObject* owner) {
    if (auto* button = dynamic_cast<const CWidgetButton*>(owner))
        return button->GetFunctionID();
    if (auto* key = dynamic_cast<const CHardkey*>(owner))
        return key->GetFunctionID();
    return std::nullopt;
}

void CActionOwner::SetFunctionID(CModelObject* owner, CFunctionID id) {
    if (auto* button = dynamic_cast<CWidgetButton*>(owner))
        button->SetFunctionID(id);
    else if (auto* key = dynamic_cast<CHardkey*>(owner))
        key->SetFunctionID(id);
}

void CActionOwner::DropUnusedFunctionID(CModelObject* owner) {
    if (auto* button = dynamic_cast<CWidgetButton*>(owner))
        button->UpdateFunctionID();
    else if (auto* key = dynamic_cast<CHardkey*>(owner))
        key->UpdateFunctionID();
}

// The document is set before an alias raises its link counts.
void CActionOwner::Attach(CAction* action, CModelDocument* document) {
    action->SetDocument(document);
    if (auto* alias = dynamic_cast<CActionAlias*>(action))
        alias->IncreaseLinks();
}

// Done in the reverse order of Attach: the alias stops counting first, then the document is
// cleared.
void CActionOwner::Detach(CAction* action) {
    if (auto* alias = dynamic_cast<CActionAlias*>(action))
        alias->ClearLinks();
    action->SetDocument(nullptr);
}

int CActionOwner::IndexOf(const CActionSet& actions, const CAction* action) {
    // A null action returns -1 without scanning; with the same address listed twice, the first
    // index wins.
    for (int a = 0; action && a < actions.GetNrOfActions(); ++a) {
        if (actions.GetAction(a) == action)
            return a;
    }
    return -1;
}

// A null answer from DetachAction passes straight through, undetached.
CAction* CActionOwner::TakeOut(CActionSet& actions, int index) {
    CAction* action = actions.DetachAction(index);
    if (action)
        Detach(action);
    return action;
}

void CActionOwner::PutIn(CActionSet& actions, int index, CAction* action,
                         CModelDocument* document) {
    // The action is inserted first and attached only afterwards, once it is in the list.
    actions.InsertAction(index, action);
    Attach(action, document);
}

CAction* CActionOwner::Swap(CActionSet& actions, int index, CAction* action,
                            CModelDocument* document) {
    // The incoming action is attached before the leaving one is detached; a null leaving action is
    // answered as is.
    CAction* leaving = actions.GetAction(index);
    actions.SetAction(index, action);
    Attach(action, document);
    if (leaving)
        Detach(leaving);
    return leaving;
}

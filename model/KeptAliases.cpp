/*
 * Moves aliases from owners' action lists into an owned entry list and hands them back newest
 * first. ActionListOf finds the list again by trying each of the three owner types.
 */
#include "KeptAliases.h"

#include "ActionAlias.h"
#include "ActionSet.h"
#include "FolderDevice.h"
#include "Hardkey.h"
#include "WidgetButton.h"

#include <algorithm>

CKeptAliases::~CKeptAliases() {
    for (const Entry& entry : m_entries)
        delete entry.alias;
}

void CKeptAliases::TakeOut(CModelObject* owner, CActionSet& actions, int index) {
    auto* alias = dynamic_cast<CActionAlias*>(actions.GetAction(index));
    // If the entry is not an alias, nothing is taken out and nothing is recorded.
    if (!alias)
        return;
    alias->ClearLinks();
    alias->SetDocument(nullptr);
    actions.DetachAction(index);
    // The recorded index is the alias's position before it left. Reinserting newest first restores
    // positions: if index 2 is taken and then index 2 again (formerly 3), putting the second back
    // at 2 and then the first at 2 moves it to 3.
    m_entries.push_back({owner, index, alias});
}

std::vector<CKeptAliases::Entry> CKeptAliases::Release() {
    std::vector<Entry> entries;
    entries.swap(m_entries);
    std::reverse(entries.begin(), entries.end());
    return entries;
}

CActionSet* CKeptAliases::ActionListOf(CModelObject* owner) {
    if (auto* button = dynamic_cast<CWidgetButton*>(owner))
        return &button->GetActionSet();
    if (auto* key = dynamic_cast<CHardkey*>(owner))
        return &key->GetActionSet();
    if (auto* device = dynamic_cast<CFolderDevice*>(owner))
        return &device->GetActionSet();
    return nullptr;
}

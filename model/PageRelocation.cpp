/*
 * Visits the action lists under each top-level folder and moves every matching alias from one
 * device to the other.
 */
#include "PageRelocation.h"

#include "ActionAlias.h"
#include "ActionSet.h"
#include "CarriedLinks.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "ModelDocument.h"

void CPageRelocation::Retarget(CModelDocument& document, const CFolderPage& page,
                               CFolderDevice* from, CFolderDevice* to) {
    // Null devices, or a move within one device, leave every alias unchanged.
    if (!from || !to || from == to)
        return;
    auto retarget = [&](CActionSet& actions) {
        for (int i = 0; i < actions.GetNrOfActions(); ++i) {
            auto* alias = dynamic_cast<CActionAlias*>(actions.GetAction(i));
            if (!alias || alias->GetActionType() != CAction::TypeAlias ||
                alias->GetFolderPage() != &page || alias->GetFolderDevice() != from)
                continue;
            const int type = alias->GetAliasType();
            // Only jumps and button links name the page's device; other alias kinds are left as
            // they are.
            if (type != CActionAlias::AliasJump && type != CActionAlias::AliasButton)
                continue;
            // Clearing before the device changes lowers the counts under the old device, and
            // increasing afterwards raises them under the new one, so each alias is counted
            // exactly once.
            alias->ClearLinks();
            alias->SetFolderDevice(to);
            alias->IncreaseLinks();
        }
    };
    for (int f = 0; f < document.GetNrOfFolders(); ++f)
        CCarriedLinks::ForEachActionList(document.GetFolder(f), retarget);
}

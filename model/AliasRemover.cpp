/*
 * Walks a document's top-level folders and removes matching alias actions from their action lists,
 * handing each one to a keeper when one is given. RemoveFromList answers false once `finished` is
 * true. Remove then returns at once, so no further list is visited.
 */
#include "AliasRemover.h"

#include "ActionAlias.h"
#include "ActionSet.h"
#include "Folder.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "KeptAliases.h"
#include "ModelDocument.h"
#include "WidgetButton.h"

void CAliasRemover::Remove(CModelDocument* document, const Matches& matches,
                           const Finished& finished, CKeptAliases* kept) {
    // An object that is already unlinked needs no walk.
    if (!document || finished())
        return;
    const Walk walk{matches, finished, kept};
    for (int f = 0; f < document->GetNrOfFolders(); ++f) {
        CFolder* folder = document->GetFolder(f);
        if (!folder)
            continue;
        for (int p = 0; p < folder->GetNrOfFolders(); ++p) {
            // Only pages among a folder's direct subfolders are scanned. Other subfolders, and
            // anything nested deeper, are not visited.
            auto* page = dynamic_cast<CFolderPage*>(folder->GetFolder(p));
            for (int w = 0; page && w < page->GetNrOfWidgets(); ++w) {
                CWidget* widget = page->GetWidget(w);
                auto* button = dynamic_cast<CWidgetButton*>(widget);
                if (button && widget->GetWidgetType() == CWidget::TypeButton &&
                    !RemoveFromList(button, button->GetActionSet(), walk))
                    return;
            }
        }
        for (int k = 0; k < folder->GetNrOfHardkeys(); ++k) {
            CHardkey* key = folder->GetHardkey(k);
            if (key && !RemoveFromList(key, key->GetActionSet(), walk))
                return;
        }
        auto* device = dynamic_cast<CFolderDevice*>(folder);
        // Folder 0's own device list is skipped, even when that folder is a device.
        if (f >= 1 && device && !RemoveFromList(device, device->GetActionSet(), walk))
            return;
    }
}

bool CAliasRemover::RemoveFromList(CModelObject* owner, CActionSet& actions, const Walk& walk) {
    // The index advances only when nothing was taken out, because removal shifts the next action
    // into slot i.
    for (int i = 0; i < actions.GetNrOfActions();) {
        auto* alias = dynamic_cast<const CActionAlias*>(actions.GetAction(i));
        if (alias && alias->GetActionType() == CAction::TypeAlias && walk.matches(*alias)) {
            if (walk.kept)
                walk.kept->TakeOut(owner, actions, i);
            else
                actions.RemoveAction(i);
            if (walk.finished())
                return false;
        } else {
            ++i;
        }
    }
    return true;
}

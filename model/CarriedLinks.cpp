/*
 * Finds every alias an object carries by recursing through its action lists, then detaches those
 * aliases or reattaches them. Suspend calls ClearLinks before clearing the document, because
 * ClearLinks does nothing without a document. Resume sets the document and then raises the counts.
 * Resuming twice without a Suspend between raises the targets' counts twice.
 */
#include "CarriedLinks.h"

#include "ActionAlias.h"
#include "ActionSet.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"

void CCarriedLinks::ForEachAlias(CActionSet& actions,
                                 const std::function<void(CActionAlias&)>& visit) {
    for (int i = 0; i < actions.GetNrOfActions(); ++i) {
        auto* alias = dynamic_cast<CActionAlias*>(actions.GetAction(i));
        if (alias && alias->GetActionType() == CAction::TypeAlias)
            visit(*alias);
    }
}

void CCarriedLinks::ForEachActionList(CWidget* widget,
                                      const std::function<void(CActionSet&)>& visit) {
    // A frame's members are visited recursively, so frames nested in frames are covered. Other
    // widget kinds are passed over.
    if (auto* button = dynamic_cast<CWidgetButton*>(widget)) {
        visit(button->GetActionSet());
    } else if (auto* frame = dynamic_cast<CWidgetFrame*>(widget)) {
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m)
            ForEachActionList(frame->GetWidget(m), visit);
    }
}

void CCarriedLinks::ForEachActionList(CFolder* folder,
                                      const std::function<void(CActionSet&)>& visit) {
    if (!folder)
        return;
    // The order is the device's own list, then every folder's hard keys, then a page's widgets,
    // and finally the subfolders, recursively.
    if (auto* device = dynamic_cast<CFolderDevice*>(folder))
        visit(device->GetActionSet());
    for (int k = 0; k < folder->GetNrOfHardkeys(); ++k)
        visit(folder->GetHardkey(k)->GetActionSet());
    if (auto* page = dynamic_cast<CFolderPage*>(folder)) {
        for (int w = 0; w < page->GetNrOfWidgets(); ++w)
            ForEachActionList(page->GetWidget(w), visit);
    }
    for (int f = 0; f < folder->GetNrOfFolders(); ++f)
        ForEachActionList(folder->GetFolder(f), visit);
}

namespace {

void SuspendAlias(CActionAlias& alias) {
    // ClearLinks must run while the document is still set; in the reverse order it would return
    // early and lower nothing.
    alias.ClearLinks();
    alias.SetDocument(nullptr);
}

} // namespace

void CCarriedLinks::Suspend(CWidget* widget) {
    ForEachActionList(widget, [](CActionSet& actions) { ForEachAlias(actions, SuspendAlias); });
}

void CCarriedLinks::Suspend(CFolder* folder) {
    ForEachActionList(folder, [](CActionSet& actions) { ForEachAlias(actions, SuspendAlias); });
}

namespace {

std::function<void(CActionSet&)> Resumer(CModelDocument* document) {
    return [document](CActionSet& actions) {
        for (int i = 0; i < actions.GetNrOfActions(); ++i) {
            auto* alias = dynamic_cast<CActionAlias*>(actions.GetAction(i));
            if (alias && alias->GetActionType() == CAction::TypeAlias) {
                alias->SetDocument(document);
                // IncreaseLinks refuses an alias that is missing a required target, leaving its
                // targets' counts unchanged.
                alias->IncreaseLinks();
            }
        }
    };
}

} // namespace

void CCarriedLinks::Resume(CWidget* widget, CModelDocument* document) {
    ForEachActionList(widget, Resumer(document));
}

void CCarriedLinks::Resume(CFolder* folder, CModelDocument* document) {
    ForEachActionList(folder, Resumer(document));
}

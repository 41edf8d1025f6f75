/*
 * Handles the link side of removing objects and of bringing them back. ConfirmLinkRemoval asks the
 * user whether links may go, except on a redo. ClearLinksOfButtons asks one question for all the
 * linked buttons among the given widgets. PutBackLinks puts kept aliases back into their owners'
 * lists when the owner and every target are in the tree.
 */
#include "UndoLinkGuard.h"

#include "ActionAlias.h"
#include "ActionSet.h"
#include "AppContext.h"
#include "DocBase.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "KeptAliases.h"
#include "Prompt.h"
#include "TreeLineage.h"
#include "WidgetButton.h"

#include <string>

namespace {

std::string LinkQuestion(const std::string& what) {
    return "There are one or more buttons linked to this " + what +
           "!\nThese links will be removed if you remove this " + what +
           "!\nDo you want to continue?";
}

} // namespace

bool CUndoLinkGuard::TargetsInTree(const CDocBase& document, const CActionAlias& alias) {
    // An alias lacking its required targets never comes back.
    if (!alias.HasRequiredTargets())
        return false;
    for (const CModelObject* target : {static_cast<const CModelObject*>(alias.GetFolderDevice()),
                                       static_cast<const CModelObject*>(alias.GetFolderPage()),
                                       static_cast<const CModelObject*>(alias.GetWidgetButton()),
                                       static_cast<const CModelObject*>(alias.GetHardkey())}) {
        // Null targets are skipped; any target that is set but out of the tree refuses the alias.
        if (target && !CTreeLineage::IsInTree(document, target))
            return false;
    }
    return true;
}

CFolderDevice* CUndoLinkGuard::DeviceOf(const CFolderPage* page) {
    return page ? dynamic_cast<CFolderDevice*>(page->GetParentFolder()) : nullptr;
}

bool CUndoLinkGuard::ConfirmLinkRemoval(const char* what) const {
    // A redo replays a removal the user already agreed to, so it never asks.
    if (m_replay)
        return true;
    return m_doc.GetApp().GetPrompt().Ask(LinkQuestion(what), "", CPrompt::Buttons::YesNo,
                                          CPrompt::Icon::Warning) == CPrompt::Answer::Yes;
}

bool CUndoLinkGuard::ClearLinksOfButtons(CFolderPage& page, const std::vector<CWidget*>& widgets,
                                         CKeptAliases* kept) const {
    std::vector<CWidgetButton*> linked;
    for (CWidget* widget : widgets) {
        auto* button = dynamic_cast<CWidgetButton*>(widget);
        if (button && button->IsLinked() > 0)
            linked.push_back(button);
    }
    if (linked.empty())
        return true;
    // If the user answers no, none of the buttons is cleared.
    if (!ConfirmLinkRemoval("button"))
        return false;
    for (CWidgetButton* button : linked)
        button->ClearLinks(DeviceOf(&page), &page, kept);
    return true;
}

void CUndoLinkGuard::PutBackLinks(CKeptAliases& kept) const {
    for (const CKeptAliases::Entry& entry : kept.Release()) {
        // An owner out of the tree may be gone: only one in the tree is looked at.
        CActionSet* actions = CTreeLineage::IsInTree(m_doc, entry.owner)
                                  ? CKeptAliases::ActionListOf(entry.owner)
                                  : nullptr;
        // An index equal to the list's count appends.
        const bool fits = actions && entry.index <= actions->GetNrOfActions() &&
                          TargetsInTree(m_doc, *entry.alias);
        if (!fits || !actions->InsertAction(entry.index, entry.alias)) {
            // An alias that cannot return is deleted here, since it came out of the released
            // entries and no list holds it.
            delete entry.alias;
            continue;
        }
        entry.alias->SetDocument(&m_doc);
        // The link count is raised only after the alias is back in its list.
        entry.alias->IncreaseLinks();
    }
}

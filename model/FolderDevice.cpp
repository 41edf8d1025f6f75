/*
 * Adds device behaviour to a folder: an action list whose actions get the device's document, and a
 * lookup of pages by position. It also removes aliases that link to the device. ClearLinks works
 * from the device's pages and hard keys up to the device itself.
 */
#include "FolderDevice.h"

#include "Action.h"
#include "ActionAlias.h"
#include "AliasRemover.h"
#include "FolderPage.h"
#include "Hardkey.h"

IMPLEMENT_MODEL_CLASS(CFolderDevice, CFolder)

CFolderDevice::~CFolderDevice() {
    ReleaseActions();
}

void CFolderDevice::SetGID(const CFolderDevice* other) {
    if (!other)
        return;
    m_actions.CopyActions(other->m_actions);
    m_functionId = other->m_functionId;
    m_nGID = other->m_nGID;
}

int CFolderDevice::AddAction(CAction* action) {
    if (!action)
        return -1;
    action->SetDocument(GetDocument());
    return m_actions.AddAction(action);
}

int CFolderDevice::GetFolderIndex(const CFolderPage* page) const {
    if (!page)
        return -1;
    for (int i = 0; i < GetNrOfFolders(); ++i) {
        if (GetFolder(i) == page)
            return i;
    }
    // A page that is not among the sub-folders gives the count, one past the last index.
    return GetNrOfFolders();
}

void CFolderDevice::ClearLinks(CKeptAliases* kept) {
    // Aliases are found through the document, so without one nothing is removed.
    if (!GetDocument())
        return;
    for (int i = 0; i < GetNrOfFolders(); ++i) {
        auto* page = dynamic_cast<CFolderPage*>(GetFolder(i));
        if (page && page->IsLinked() > 0)
            page->ClearLinks(this, kept);
    }
    for (int i = 0; i < GetNrOfHardkeys(); ++i) {
        CHardkey* key = GetHardkey(i);
        if (key && key->IsLinked() > 0)
            key->ClearLinks(this, kept);
    }
    // The device's own aliases are searched only while its link count is positive. The walk stops
    // as soon as that count reaches zero.
    if (IsLinked() <= 0)
        return;
    CAliasRemover::Remove(
        GetDocument(),
        [&](const CActionAlias& alias) {
            return alias.GetAliasType() == CActionAlias::AliasDevice &&
                   alias.GetFolderDevice() == this;
        },
        [&] { return IsLinked() == 0; }, kept);
}

void CFolderDevice::ReleaseActions() {
    // The device's own list is cleared first, and then the pages and keys through CFolder.
    m_actions.RemoveAllActions();
    CFolder::ReleaseActions();
}

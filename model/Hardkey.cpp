/*
 * Checks a key's type, adds actions under the key's document, resets the function id and clears
 * links. ClearLinks passes CAliasRemover a match for key aliases aimed at this key on the given
 * device, and a stop test on the link count.
 */
#include "Hardkey.h"

#include "Action.h"
#include "ActionAlias.h"
#include "AliasRemover.h"

IMPLEMENT_MODEL_CLASS(CHardkey, CModelObject)

bool CHardkey::SetHardkeyType(std::int32_t type) {
    // Any other value leaves the type as it was, e.g. 2 returns false and a new key stays at -1.
    if (type != TypeHardkey && type != TypeFirmkey)
        return false;
    m_nHardkeyType = type;
    return true;
}

int CHardkey::AddAction(CAction* action) {
    if (!action)
        return -1;
    action->SetDocument(m_pDocument);
    return m_actions.AddAction(action);
}

void CHardkey::UpdateFunctionID() {
    if (!m_actions.HasDatabaseIRCode())
        m_functionId = CFunctionID();
}

void CHardkey::ClearLinks(CFolderDevice* device, CKeptAliases* kept) {
    // A count of zero or below skips the document scan altogether.
    if (m_nLinkCount < 1)
        return;
    CAliasRemover::Remove(
        m_pDocument,
        [&](const CActionAlias& alias) {
            return alias.GetAliasType() == CActionAlias::AliasKey &&
                   alias.GetFolderDevice() == device && alias.GetHardkey() == this;
        },
        [&] { return m_nLinkCount == 0; }, kept);
}

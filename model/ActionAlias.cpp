/*
 * Keeps an alias's target pointers and keeps the targets' link counts in step with them.
 * HasRequiredTargets decides for each alias type which targets must be set. IncreaseLinks and
 * ClearLinks both go through ChangeLinks, so raising and lowering touch the same targets for the
 * same type. Destroying an alias whose document is set and not closing dereferences its targets,
 * so those targets must still exist.
 */
#include "ActionAlias.h"

#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "ModelDocument.h"
#include "WidgetButton.h"

IMPLEMENT_MODEL_CLASS(CActionAlias, CAction)

CActionAlias::~CActionAlias() {
    ClearLinks();
}

bool CActionAlias::SetAliasType(std::int32_t type) {
    if (type < AliasJump || type > AliasDevice)
        return false;
    m_nAliasType = type;
    return true;
}

// Because null is ignored, a target once set can be replaced but never cleared. Replacing it after
// IncreaseLinks makes ClearLinks lower the new target instead of the old one.
void CActionAlias::SetFolderPage(CFolderPage* page) {
    if (page)
        m_pPage = page;
}

void CActionAlias::SetFolderDevice(CFolderDevice* device) {
    if (device)
        m_pDevice = device;
}

void CActionAlias::SetHardkey(CHardkey* key) {
    if (key)
        m_pHardkey = key;
}

void CActionAlias::SetWidgetButton(CWidgetButton* button) {
    if (button)
        m_pButton = button;
}

bool CActionAlias::HasRequiredTargets() const {
    switch (m_nAliasType) {
    case AliasJump:
        return m_pDevice && m_pPage;
    case AliasButton:
        return m_pDevice && m_pPage && m_pButton;
    case AliasKey:
        return m_pDevice && m_pHardkey;
    case AliasDevice:
        return m_pDevice != nullptr;
    default:
        return false;
    }
}

// Applies change to the link count of every target the alias type uses.
template <typename Change> void CActionAlias::ChangeLinks(Change change) {
    // Callers have checked HasRequiredTargets, so the device is set. Every type counts it, and
    // AliasDevice counts nothing more.
    change(*m_pDevice);
    switch (m_nAliasType) {
    case AliasJump:
        change(*m_pPage);
        break;
    case AliasButton:
        change(*m_pPage);
        change(*m_pButton);
        break;
    case AliasKey:
        change(*m_pHardkey);
        break;
    default:
        break;
    }
}

bool CActionAlias::IncreaseLinks() {
    if (!HasRequiredTargets())
        return false;
    ChangeLinks([](auto& target) { target.IncreaseLink(); });
    return true;
}

void CActionAlias::ClearLinks() {
    // While a whole document is torn down its targets may already be gone.
    if (!GetDocument() || GetDocument()->IsClosing() || !HasRequiredTargets())
        return;
    ChangeLinks([](auto& target) { target.DecreaseLink(); });
}

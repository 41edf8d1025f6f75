/*
 * Tracks which folder's hard keys the page edits, which key is current, and the label typed for
 * the firm keys. ShowTarget sets the folder and document, and Press chooses the current key
 * through the slots of CHardkeyLayout. TypeLabel writes each keystroke straight to the key, and
 * FinishLabel turns the whole run of typing into one recorded step. Every way of leaving a key or
 * folder calls FinishLabel first, while m_keyFolder and m_current still point at the edited key.
 */
#include "HardkeysLogic.h"

#include "ActionListEdit.h"
#include "DocVorn.h"
#include "DocumentEdit.h"
#include "Folder.h"
#include "Hardkey.h"
#include "PropertyTarget.h"

#include <cstdio>

namespace {

// Widgets, and plan kinds other than the three listed, have no hard keys, so the page shows
// nothing for them.
CFolder* KeyFolderOf(const CPropertyTarget& target) {
    if (!target.folder || target.widget)
        return nullptr;
    switch (target.Plan().kind) {
    case CPropertySheetPlan::SystemPage:
        return target.folder->GetParentFolder();
    case CPropertySheetPlan::Device:
    case CPropertySheetPlan::SystemFolder:
        return target.folder;
    default:
        return nullptr;
    }
}

} // namespace

void CHardkeysLogic::ShowTarget(const CPropertyTarget& target) {
    CFolder* folder = KeyFolderOf(target);
    if (folder != m_keyFolder || target.document != m_document) {
        // This runs before m_keyFolder is replaced, so the label being typed is committed to the
        // key of the old folder.
        FinishLabel();
        m_current = -1;
    }
    m_keyFolder = folder;
    // A document is kept only together with a folder, and a folder only together with a document.
    m_document = folder ? target.document : nullptr;
    if (!m_document)
        m_keyFolder = nullptr;
}

CHardkey* CHardkeysLogic::KeyAt(int index) const {
    return m_keyFolder && index >= 0 ? m_keyFolder->GetHardkey(index) : nullptr;
}

bool CHardkeysLogic::Press(int slot) {
    const auto& places = CHardkeyLayout::Slots();
    if (slot < 0 || slot >= static_cast<int>(places.size()) || !m_keyFolder)
        return false;
    // Even a button without a key ends the typing, although it leaves the current key as it is.
    FinishLabel();
    const int index = places[static_cast<std::size_t>(slot)].keyIndex;
    if (index < 0 || index == m_current)
        return false;
    m_current = index;
    return true;
}

bool CHardkeysLogic::MayLabel() const {
    return CHardkeyLayout::IsFirmKey(m_current) && GetCurrentKey() != nullptr;
}

CHardkeysLogic::LabelField CHardkeysLogic::GetLabelField() const {
    if (!MayLabel())
        return {};
    return {GetCurrentKey()->GetHardkeyLabel(), true};
}

std::string CHardkeysLogic::ToolTip(int slot) const {
    const auto& places = CHardkeyLayout::Slots();
    if (slot < 0 || slot >= static_cast<int>(places.size()))
        return {};
    const int index = places[static_cast<std::size_t>(slot)].keyIndex;
    const CHardkey* key = KeyAt(index);
    if (!key)
        return {};
    if (!CHardkeyLayout::IsFirmKey(index))
        return key->GetHardkeyName();
    const std::string& name = key->GetHardkeyName();
    // The buffer is sized for the name plus the fixed text of LabelTip. The resize trims it to the
    // length snprintf reports, which drops the unused NULs.
    std::string tip(name.size() + 64, '\0');
    tip.resize(
        static_cast<std::size_t>(std::snprintf(tip.data(), tip.size(), LabelTip, name.c_str())));
    return tip;
}

bool CHardkeysLogic::TypeLabel(const std::string& text) {
    if (!MayLabel())
        return false;
    CHardkey* key = GetCurrentKey();
    if (key->GetHardkeyLabel() == text)
        return false;
    // Only the first keystroke of a run saves the old label, so undo returns to the label as it
    // was before the typing began.
    if (!m_typing)
        m_labelBefore = key->GetHardkeyLabel();
    m_typing = true;
    // The label is stored and the view is told, but no undo step is recorded; FinishLabel records
    // one step later.
    CDocumentEdit(*m_document)
        .Apply([&] { key->SetHardkeyLabel(text); }, CViewHint(CViewHint::Change::Actions, key));
    return true;
}

bool CHardkeysLogic::FinishLabel() {
    if (!m_typing)
        return false;
    m_typing = false;
    CHardkey* key = GetCurrentKey();
    // A run of typing that leaves the key unchanged still reaches CActionListEdit, with the new
    // and old labels equal.
    return key &&
           CActionListEdit(*m_document).SetHardkeyLabel(key, key->GetHardkeyLabel(), m_labelBefore);
}

bool CHardkeysLogic::SetLabel(const std::string& text) {
    // Typing in progress is committed first, so the dialog's label becomes a separate undo step.
    FinishLabel();
    if (!MayLabel())
        return false;
    CHardkey* key = GetCurrentKey();
    return CActionListEdit(*m_document).SetHardkeyLabel(key, text, key->GetHardkeyLabel());
}

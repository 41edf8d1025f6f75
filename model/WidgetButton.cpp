/*
 * Extends the base widget with extra appearance states, kept in per-state arrays at index state -
 * 1, and with an action list and a function ID. State 0 goes to the base class. Any state that
 * IsExtraState rejects reads as -1 or 0, and writes to it are refused.
 */
#include "WidgetButton.h"

#include "ActionAlias.h"
#include "AliasRemover.h"

IMPLEMENT_MODEL_CLASS(CWidgetButton, CWidget)

CWidgetButton::~CWidgetButton() {
    // The actions go first: an alias among them may point at this very button.
    m_actions.RemoveAllActions();
    RemoveBitmaps();
}

std::int32_t CWidgetButton::GetBitmap(int state) const {
    if (state == 0)
        return CWidget::GetBitmap(0);
    return IsExtraState(state) ? m_bitmaps[static_cast<std::size_t>(state - 1)] : -1;
}

bool CWidgetButton::SetBitmap(int state, std::int32_t bitmap, const CDimension& dimension) {
    if (state == 0) {
        CWidget::SetBitmap(0, bitmap, dimension);
        // Re-applying after the base setter recomputes the display side; the base setter cannot
        // fail for state 0.
        ReapplyGeometry();
        return true;
    }
    if (!IsExtraState(state))
        return false;
    m_bitmaps[static_cast<std::size_t>(state - 1)] = bitmap;
    // Passing true makes an extra state's bitmap re-apply geometry, even though only state 0
    // changes the size.
    TakeBitmapDimension(state, dimension, true);
    return true;
}

ColorRef CWidgetButton::GetColorText(int state) const {
    if (state == 0)
        return CWidget::GetColorText(0);
    return IsExtraState(state) ? m_colorsText[static_cast<std::size_t>(state - 1)] : 0;
}

bool CWidgetButton::SetColorText(int state, ColorRef color) {
    if (state == 0)
        return CWidget::SetColorText(0, color);
    if (!IsExtraState(state))
        return false;
    m_colorsText[static_cast<std::size_t>(state - 1)] = color;
    return true;
}

ColorRef CWidgetButton::GetColor(int state) const {
    if (state == 0)
        return CWidget::GetColor(0);
    return IsExtraState(state) ? m_colors[static_cast<std::size_t>(state - 1)] : 0;
}

bool CWidgetButton::SetColor(int state, ColorRef color) {
    if (state == 0)
        return CWidget::SetColor(0, color);
    if (!IsExtraState(state))
        return false;
    m_colors[static_cast<std::size_t>(state - 1)] = color;
    return true;
}

void CWidgetButton::RemoveBitmaps() {
    // Only the extra-state bitmaps are released here; the state-0 bitmap stays until the base
    // destructor releases it.
    for (std::int32_t& bitmap : m_bitmaps)
        ReleaseBitmap(bitmap);
}

bool CWidgetButton::SetButtonType(std::int32_t type) {
    // Only -1 is refused; any other value is stored.
    if (type == -1)
        return false;
    m_nButtonType = type;
    return true;
}

int CWidgetButton::AddAction(CAction* action) {
    if (!action)
        return -1;
    // The action takes the button's document before it is stored; a null action gives -1 with
    // nothing changed.
    action->SetDocument(GetDocument());
    return m_actions.AddAction(action);
}

void CWidgetButton::UpdateFunctionID() {
    // The function ID is reset to its default only when no action carries a database IR code;
    // otherwise it is kept.
    if (!m_actions.HasDatabaseIRCode())
        m_functionId = CFunctionID();
}

void CWidgetButton::ClearLinks(CFolderDevice* device, CFolderPage* page, CKeptAliases* kept) {
    // Hands CAliasRemover the aliases that link to this very button on the given device and page.
    // It also passes a test that reports when no links remain, and the kept list unchanged.
    CAliasRemover::Remove(
        GetDocument(),
        [&](const CActionAlias& alias) {
            return alias.GetAliasType() == CActionAlias::AliasButton &&
                   alias.GetFolderDevice() == device && alias.GetFolderPage() == page &&
                   alias.GetWidgetButton() == this;
        },
        [&] { return IsLinked() == 0; }, kept);
}

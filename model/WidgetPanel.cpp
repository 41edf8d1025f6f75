/*
 * Gives the panel its type, its separate bitmap and that bitmap's release; the state-based setter
 * wraps the base one so geometry is reapplied after an accepted change.
 */
#include "WidgetPanel.h"

IMPLEMENT_MODEL_CLASS(CWidgetPanel, CWidget)

CWidgetPanel::~CWidgetPanel() {
    RemoveBitmaps();
}

bool CWidgetPanel::SetBitmap(int state, std::int32_t bitmap, const CDimension& dimension) {
    if (!CWidget::SetBitmap(state, bitmap, dimension))
        return false;
    // Reached only after the base accepted the state.
    ReapplyGeometry();
    return true;
}

bool CWidgetPanel::SetPanelType(std::int32_t type) {
    if (type == -1)
        return false;
    m_nPanelType = type;
    return true;
}

void CWidgetPanel::SetBitmap(std::int32_t bitmap, const CDimension& dimension) {
    m_nBitmap = bitmap;
    TakeBitmapDimension(0, dimension, true);
}

void CWidgetPanel::RemoveBitmaps() {
    ReleaseBitmap(m_nBitmap);
}

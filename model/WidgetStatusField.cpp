/*
 * Sends state 0 to the base widget's bitmap and states 1 to 7 to the field's own array, which is
 * indexed by state minus one.
 */
#include "WidgetStatusField.h"

IMPLEMENT_MODEL_CLASS(CWidgetStatusField, CWidget)

std::int32_t CWidgetStatusField::GetBitmap(int state) const {
    if (state == 0)
        return CWidget::GetBitmap(0);
    // State 3 reads index 2; a state below 0 or from 8 up gives -1.
    return IsExtraState(state) ? m_bitmaps[static_cast<std::size_t>(state - 1)] : -1;
}

bool CWidgetStatusField::SetBitmap(int state, std::int32_t bitmap, const CDimension& dimension) {
    if (state == 0) {
        CWidget::SetBitmap(0, bitmap, dimension);
    } else if (IsExtraState(state)) {
        m_bitmaps[static_cast<std::size_t>(state - 1)] = bitmap;
    } else {
        return false;
    }
    // Reached for every accepted state, state 0 included.
    TakeBitmapDimension(state, dimension, true);
    return true;
}

bool CWidgetStatusField::SetStatusFieldType(std::int32_t type) {
    if (type == -1)
        return false;
    m_nStatusFieldType = type;
    return true;
}

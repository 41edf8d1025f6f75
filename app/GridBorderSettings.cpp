#include "GridBorderSettings.h"

#include "Registry.h"
#include "ViewHint.h"

#include <algorithm>

namespace {

constexpr const char* XSetting = "GridBorder_X";
constexpr const char* YSetting = "GridBorder_Y";

} // namespace

CGridBorderSettings::Range CGridBorderSettings::RangeOf(Field field) {
    // The page is 240 x 320: at most 59 columns and 79 rows keep grid lines 4 pixels apart,
    // and a margin of at most 60 leaves a third of the width inside the border.
    switch (field) {
    case Field::Columns:
        return {"Grid Columns", 0, 59, CViewHint::GridCode};
    case Field::Rows:
        return {"Grid Rows", 0, 79, CViewHint::GridCode};
    case Field::Margin:
        return {"Border Margin", 0, 60, CViewHint::BorderCode};
    }
    return {"", 0, 0, NoChange};
}

int CGridBorderSettings::Get(Field field) const {
    const Range range = RangeOf(field);
    return std::clamp(m_registry.GetRegistryValue(range.setting), range.minimum, range.maximum);
}

int CGridBorderSettings::Set(Field field, int value) const {
    const Range range = RangeOf(field);
    const int clamped = std::clamp(value, range.minimum, range.maximum);
    if (m_registry.GetRegistryValue(range.setting) == clamped)
        return NoChange;
    if (!m_registry.SaveRegistryValue(range.setting, clamped))
        return NoChange;
    return range.hintCode;
}

QPoint CGridBorderSettings::ClampToScreen(const QPoint& topLeft, const QSize& window,
                                          const QRect& available) {
    // A window larger than the screen keeps its top-left corner on it.
    const int x =
        std::max(available.left(), std::min(topLeft.x(), available.right() + 1 - window.width()));
    const int y =
        std::max(available.top(), std::min(topLeft.y(), available.bottom() + 1 - window.height()));
    return {x, y};
}

std::optional<QPoint> CGridBorderSettings::RestorePosition(const QSize& window,
                                                           const QRect& available) const {
    const QPoint stored(m_registry.GetRegistryValue(XSetting),
                        m_registry.GetRegistryValue(YSetting));
    // Missing settings read as 0: the window has not been placed yet.
    if (stored.isNull())
        return std::nullopt;
    return ClampToScreen(stored, window, available);
}

void CGridBorderSettings::SavePosition(const QPoint& topLeft) const {
    m_registry.SaveRegistryValue(XSetting, topLeft.x());
    m_registry.SaveRegistryValue(YSetting, topLeft.y());
}

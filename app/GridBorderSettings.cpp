#include "GridBorderSettings.h"

#include "PageLimits.h"
#include "Registry.h"
#include "ViewHint.h"
#include "WindowPlace.h"

#include <algorithm>

namespace {

constexpr const char* XSetting = "GridBorder_X";
constexpr const char* YSetting = "GridBorder_Y";
// The closest grid points the ranges allow on the screen-sized page, in pixels.
constexpr int MinGridStep = 4;

} // namespace

CGridBorderSettings::Range CGridBorderSettings::RangeOf(Field field) {
    // At most 59 columns and 79 rows keep the grid points MinGridStep pixels apart on the
    // screen, and a margin of at most 60 leaves half its width inside the border.
    switch (field) {
    case Field::Columns:
        return {"Grid Columns", 0, CPageLimits::ScreenWidth / MinGridStep - 1, CViewHint::GridCode};
    case Field::Rows:
        return {"Grid Rows", 0, CPageLimits::ScreenHeight / MinGridStep - 1, CViewHint::GridCode};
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
    return CWindowPlace::ClampToScreen(topLeft, window, available);
}

std::optional<QPoint> CGridBorderSettings::RestorePosition(const QSize& window,
                                                           const QRect& available) const {
    return CWindowPlace(m_registry, XSetting, YSetting).Restore(window, available);
}

void CGridBorderSettings::SavePosition(const QPoint& topLeft) const {
    CWindowPlace(m_registry, XSetting, YSetting).Save(topLeft);
}

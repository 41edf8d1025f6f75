/*
 * Keeps a tool window's top-left corner in two integer settings and restores it clamped into the
 * available screen rectangle.
 */
#include "WindowPlace.h"

#include "Registry.h"

#include <algorithm>

std::optional<QPoint> CWindowPlace::Restore(const QSize& window, const QRect& available) const {
    // Only (0,0) counts as never placed; a 0 on just one axis is a real position and is restored.
    const QPoint stored(m_registry.GetRegistryValue(m_xSetting),
                        m_registry.GetRegistryValue(m_ySetting));
    // Missing settings read as 0: the window has not been placed yet.
    if (stored.isNull())
        return std::nullopt;
    return ClampToScreen(stored, window, available);
}

void CWindowPlace::Save(const QPoint& topLeft) const {
    m_registry.SaveRegistryValue(m_xSetting, topLeft.x());
    m_registry.SaveRegistryValue(m_ySetting, topLeft.y());
}

QPoint CWindowPlace::ClampToScreen(const QPoint& topLeft, const QSize& window,
                                   const QRect& available) {
    // QRect::right() is left + width - 1, hence the +1. For example, a screen 1920 wide from 0 and
    // a 400-wide window allow x up to 1520. The outer max wins for a window wider than the screen.
    const int x =
        std::max(available.left(), std::min(topLeft.x(), available.right() + 1 - window.width()));
    const int y =
        std::max(available.top(), std::min(topLeft.y(), available.bottom() + 1 - window.height()));
    return {x, y};
}

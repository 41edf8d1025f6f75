#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <string>

class CRegistry;

// Where a modeless tool window reopens: the top-left corner kept in two settings (such as
// "Properties_X" and "Properties_Y"), moved so that the window lies on the screen it opens on.
class CWindowPlace {
public:
    CWindowPlace(const CRegistry& registry, std::string xSetting, std::string ySetting)
        : m_registry(registry), m_xSetting(std::move(xSetting)), m_ySetting(std::move(ySetting)) {}

    // Nothing when no place was remembered yet (both settings missing or 0).
    std::optional<QPoint> Restore(const QSize& window, const QRect& available) const;
    void Save(const QPoint& topLeft) const;

    // A window larger than the screen keeps its top-left corner on it.
    static QPoint ClampToScreen(const QPoint& topLeft, const QSize& window, const QRect& available);

private:
    const CRegistry& m_registry;
    std::string m_xSetting;
    std::string m_ySetting;
};

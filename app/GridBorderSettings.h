#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class CRegistry;

// What the grid and border window edits: the number of grid columns and rows and the border
// margin of the page canvas, each within a range that fits the remote's 240 x 320 page, and
// the window's remembered place on the screen.
class CGridBorderSettings {
public:
    enum class Field { Columns, Rows, Margin };

    struct Range {
        const char* setting;
        int minimum;
        int maximum;
        int hintCode; // what the main window broadcasts when the value changes
    };

    static constexpr int NoChange = 0;

    explicit CGridBorderSettings(const CRegistry& registry) : m_registry(registry) {}

    static Range RangeOf(Field field);
    // The stored value, brought into its range.
    int Get(Field field) const;
    // Stores the value brought into its range; answers the hint code to broadcast (202 for
    // the grid, 201 for the border), or NoChange when the stored value stays the same.
    int Set(Field field, int value) const;

    // The remembered top-left corner of the window, moved so that a window of the given size
    // lies within the available screen area; nothing when no place was remembered yet.
    std::optional<QPoint> RestorePosition(const QSize& window, const QRect& available) const;
    void SavePosition(const QPoint& topLeft) const;
    static QPoint ClampToScreen(const QPoint& topLeft, const QSize& window, const QRect& available);

private:
    const CRegistry& m_registry;
};

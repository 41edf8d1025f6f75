#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The dotted grey line around a selected widget or group: one pixel outside its rectangle on
// every side, every other pixel set (those whose x + y is even). A mark of a widget that
// reaches above the page leaves its top edge out and starts its sides one pixel above the
// page, so that it never crosses the caption.
class CSelectionMark {
public:
    static constexpr QColor Color = QColor(125, 125, 125);

    // rect in page coordinates; only pixels inside visible are set.
    static void Paint(QPainter& painter, const QRect& rect, const QRect& visible);

private:
    static void Row(QVector<QPoint>& points, int y, int left, int right, const QRect& visible);
    static void Column(QVector<QPoint>& points, int x, int top, int bottom, const QRect& visible);
};

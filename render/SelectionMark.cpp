/*
 * Collects the dotted outline's pixels edge by edge, clips each edge to the visible rectangle, and
 * paints them as single points.
 */
#include "SelectionMark.h"

#include <QPainter>
#include <QVector>
#include <algorithm>

void CSelectionMark::Paint(QPainter& painter, const QRect& rect, const QRect& visible) {
    if (rect.isEmpty())
        return;
    const int left = rect.left() - 1;
    const int right = rect.right() + 1;
    const int bottom = rect.bottom() + 1;
    const bool belowPageTop = rect.top() >= 0;
    // Example: rect (10, 10, 5, 5) gives left 9, right 15, top 9 and bottom 15, and corner (9, 9)
    // is set since 18 is even. A rect with top -3 gets top -1 and no top row.
    const int top = belowPageTop ? rect.top() - 1 : -1;
    QVector<QPoint> points;
    if (belowPageTop)
        Row(points, top, left, right, visible);
    Row(points, bottom, left, right, visible);
    Column(points, left, top, bottom, visible);
    Column(points, right, top, bottom, visible);
    painter.save();
    // Turning antialiasing off and using a cosmetic one-pixel pen makes each point exactly one
    // device pixel.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Color, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawPoints(points.constData(), static_cast<int>(points.size()));
    painter.restore();
}

void CSelectionMark::Row(QVector<QPoint>& points, int y, int left, int right,
                         const QRect& visible) {
    if (y < visible.top() || y > visible.bottom())
        return;
    for (int x = std::max(left, visible.left()); x <= std::min(right, visible.right()); ++x) {
        // For negative sums the remainder of an odd sum is -1, so the parity test still holds.
        if ((x + y) % 2 == 0)
            points.append({x, y});
    }
}

void CSelectionMark::Column(QVector<QPoint>& points, int x, int top, int bottom,
                            const QRect& visible) {
    if (x < visible.left() || x > visible.right())
        return;
    for (int y = std::max(top, visible.top()); y <= std::min(bottom, visible.bottom()); ++y) {
        if ((x + y) % 2 == 0)
            points.append({x, y});
    }
}

/*
 * Icons are drawn in a small grid of units and scaled to the pixmap size. Stroke gives pens with
 * round ends.
 */
#include "IconPalette.h"

#include <QPainter>

QPen CIconPalette::Stroke(const QColor& colour, qreal width) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QPixmap CIconPalette::Paint(int size, qreal grid, const std::function<void(QPainter&)>& paint) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // This scale lets the painter draw in grid units: a size of 32 with a grid of 16 makes each
    // unit 2 pixels.
    p.scale(size / grid, size / grid);
    paint(p);
    return pixmap;
}

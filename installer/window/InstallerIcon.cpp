/*
 * Draws the installer icon on a 32-unit grid scaled to the requested pixmap size, over a
 * transparent background: a dark rounded body with a pale screen, three light keys beneath it and
 * a blue downward arrow over the screen.
 */
#include "InstallerIcon.h"

#include <QPainter>
#include <QPainterPath>

QPixmap CInstallerIcon::Draw(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At size 64 every unit is two pixels; the half-unit coordinates put the 1-unit outline on
    // pixel centres at size 32.
    painter.scale(size / 32.0, size / 32.0);
    // The remote's body and its screen.
    painter.setPen(QPen(QColor(40, 40, 40), 1.0));
    painter.setBrush(QColor(90, 90, 96));
    painter.drawRoundedRect(QRectF(7.5, 1.5, 17, 29), 3, 3);
    painter.setBrush(QColor(200, 214, 200));
    painter.drawRect(QRectF(10.5, 4.5, 11, 14));
    // Three keys below the screen.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 220, 220));
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QRectF(10.5 + 4 * i, 22, 3, 3));
    // The download arrow over the screen.
    QPainterPath arrow;
    arrow.moveTo(14.5, 6);
    arrow.lineTo(17.5, 6);
    arrow.lineTo(17.5, 11);
    arrow.lineTo(20, 11);
    arrow.lineTo(16, 16);
    arrow.lineTo(12, 11);
    arrow.lineTo(14.5, 11);
    arrow.closeSubpath();
    painter.setBrush(QColor(30, 110, 200));
    painter.drawPath(arrow);
    return pixmap;
}

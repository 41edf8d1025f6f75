#pragma once

#include <QColor>
#include <QPen>
#include <QPixmap>
#include <functional>

class QPainter;

// The colours and strokes of the icons the views and the property windows draw in code: greys
// with one accent colour, lines with round joins and caps.
class CIconPalette {
public:
    static QColor Outline() { return QColor(0x3b, 0x40, 0x46); }
    static QColor Mid() { return QColor(0x8c, 0x92, 0x99); }
    static QColor Light() { return QColor(0xe3, 0xe6, 0xea); }
    static QColor Paper() { return QColor(0xfb, 0xfb, 0xfc); }
    static QColor Accent() { return QColor(0x1c, 0x74, 0xd4); }

    // A pen of the colour and width (in grid units) with round joins and caps.
    static QPen Stroke(const QColor& colour, qreal width = 1);
    // A transparent pixmap of size x size pixels, antialiased, painted on a grid of the units.
    static QPixmap Paint(int size, qreal grid, const std::function<void(QPainter&)>& paint);
};

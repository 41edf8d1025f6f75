#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

// The one style of the editor's drawn icons: grey outlines and fills with one accent colour
// on a 32-unit grid, and the strokes every icon is drawn with.
namespace IconStyle {

inline const QColor Outline(0x3b, 0x40, 0x46);
inline const QColor Mid(0x8c, 0x92, 0x99);
inline const QColor Light(0xe3, 0xe6, 0xea);
inline const QColor Paper(0xfb, 0xfb, 0xfc);
inline const QColor Accent(0x1c, 0x74, 0xd4);

inline QPen Stroke(const QColor& colour = Outline, qreal width = 2) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

inline void Fill(QPainter& p, const QPainterPath& path, const QColor& fill,
                 const QColor& line = Outline) {
    p.setPen(Stroke(line));
    p.setBrush(fill);
    p.drawPath(path);
}

inline void Line(QPainter& p, QPointF a, QPointF b, const QColor& colour = Outline,
                 qreal width = 2) {
    p.setPen(Stroke(colour, width));
    p.drawLine(a, b);
}

inline QPainterPath Rounded(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

inline void DashedRect(QPainter& p, const QRectF& r, const QColor& colour) {
    QPen pen = Stroke(colour, 2);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({1.5, 1.5});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// A straight arrow with an open head.
inline void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour = Accent,
                  qreal head = 5, qreal width = 2.5) {
    p.setPen(Stroke(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawLine(from, to);
    const qreal angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    for (const qreal side : {-1.0, 1.0}) {
        const qreal a = angle + M_PI + side * M_PI / 4;
        p.drawLine(to, QPointF(to.x() + head * std::cos(a), to.y() + head * std::sin(a)));
    }
}

} // namespace IconStyle

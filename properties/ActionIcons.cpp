/*
 * Paints the editor's action and move icons with QPainter on a 32-unit grid scaled to the
 * requested size. Action picks a picture for an action line's icon index, and some icons layer a
 * remote with a database drum or a bar and oval. The drum's fill tells database codes from
 * specific codes. Move builds a two-size icon from one arrow drawing.
 */
#include "ActionIcons.h"

#include "ActionLines.h"
#include "IconPalette.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

using Palette = CIconPalette;

// The action icons are drawn on a 32-unit grid.
QPixmap Draw(int size, const std::function<void(QPainter&)>& paint) {
    return Palette::Paint(size, 32, paint);
}

// A closed path forms the speaker body, and two arcs are drawn to its right.
void Speaker(QPainter& p) {
    QPainterPath body;
    body.moveTo(4, 12);
    body.lineTo(10, 12);
    body.lineTo(17, 5);
    body.lineTo(17, 27);
    body.lineTo(10, 20);
    body.lineTo(4, 20);
    body.closeSubpath();
    p.setPen(Palette::Stroke(Palette::Outline(), 2));
    p.setBrush(Palette::Light());
    p.drawPath(body);
    p.setPen(Palette::Stroke(Palette::Accent(), 2.5));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree: a start of -60 and a span of 120 give a
    // 120-degree arc facing right.
    p.drawArc(QRectF(15, 10, 8, 12), -60 * 16, 120 * 16);
    p.drawArc(QRectF(14, 5, 14, 22), -60 * 16, 120 * 16);
}

void Clock(QPainter& p) {
    p.setPen(Palette::Stroke(Palette::Outline(), 2));
    p.setBrush(Palette::Light());
    // The 24-unit face is centred on 16, 16, where both hands start.
    p.drawEllipse(QRectF(4, 4, 24, 24));
    p.setPen(Palette::Stroke(Palette::Accent(), 2.5));
    p.drawLine(QPointF(16, 16), QPointF(16, 8));
    p.drawLine(QPointF(16, 16), QPointF(22, 19));
}

// A remote pointing up with its infrared rays; marks tell the kinds of code apart.
void Remote(QPainter& p, bool rays) {
    p.setPen(Palette::Stroke(Palette::Outline(), 2));
    p.setBrush(Palette::Light());
    p.drawRoundedRect(QRectF(5, 12, 10, 18), 2, 2);
    p.setBrush(Palette::Mid());
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(8, 16, 4, 4));
    // Without rays only the remote is drawn; every icon here passes true.
    if (!rays)
        return;
    p.setPen(Palette::Stroke(Palette::Accent(), 2.5));
    p.drawLine(QPointF(10, 9), QPointF(10, 3));
    p.drawLine(QPointF(5, 8), QPointF(3, 4));
    p.drawLine(QPointF(15, 8), QPointF(17, 4));
}

void Database(QPainter& p, const QColor& fill) {
    p.setPen(Palette::Stroke(Palette::Outline(), 1.8));
    p.setBrush(fill);
    QPainterPath drum;
    drum.moveTo(18, 17);
    drum.lineTo(18, 27);
    // Starting at 180 degrees and sweeping 180 draws the lower half of the ellipse as the drum's
    // bottom.
    drum.arcTo(QRectF(18, 24, 11, 6), 180, 180);
    drum.lineTo(29, 17);
    drum.closeSubpath();
    p.drawPath(drum);
    // The top ellipse is drawn after the body, so it covers the body's upper edge.
    p.drawEllipse(QRectF(18, 14, 11, 6));
}

void Bytes(QPainter& p) {
    p.setPen(Palette::Stroke(Palette::Accent(), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(20, 16), QPointF(20, 28));
    p.drawEllipse(QRectF(23, 16, 6, 12));
}

void Page(QPainter& p) {
    p.setPen(Palette::Stroke(Palette::Outline(), 2));
    p.setBrush(Palette::Light());
    p.drawRoundedRect(QRectF(14, 4, 14, 24), 2, 2);
}

void Jump(QPainter& p) {
    // The page comes first so that the arrow is painted over it.
    Page(p);
    p.setPen(Palette::Stroke(Palette::Accent(), 2.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(3, 26);
    arc.cubicTo(3, 14, 10, 12, 20, 14);
    p.drawPath(arc);
    // Two short strokes from the curve's end at 20, 14 form the arrowhead.
    p.drawLine(QPointF(20, 14), QPointF(15, 10));
    p.drawLine(QPointF(20, 14), QPointF(16, 19));
}

void Link(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(Palette::Stroke(Palette::Outline(), 3));
    // save and restore keep the rotation from affecting later drawing.
    p.save();
    p.translate(16, 16);
    p.rotate(-45);
    // The two rounded rectangles overlap between -2 and 2 on the rotated axis.
    p.drawRoundedRect(QRectF(-14, -5, 16, 10), 5, 5);
    p.setPen(Palette::Stroke(Palette::Accent(), 3));
    p.drawRoundedRect(QRectF(-2, -5, 16, 10), 5, 5);
    p.restore();
}

void MoveArrow(QPainter& p, bool up) {
    // Up puts the tip at 5 with the barbs at 14; down mirrors these to 27 and 18.
    const qreal tip = up ? 5 : 27;
    const qreal tail = up ? 27 : 5;
    const qreal head = up ? 14 : 18;
    p.setPen(Palette::Stroke(Palette::Accent(), 3.5));
    p.drawLine(QPointF(16, tip), QPointF(16, tail));
    p.drawLine(QPointF(16, tip), QPointF(7, head));
    p.drawLine(QPointF(16, tip), QPointF(25, head));
}

} // namespace

QPixmap CActionIcons::Action(int index) {
    switch (index) {
    case CActionLines::IconBeep:
        return Draw(16, Speaker);
    case CActionLines::IconDelay:
        return Draw(16, Clock);
    case CActionLines::IconIRDatabase:
        return Draw(16, [](QPainter& p) {
            Remote(p, true);
            Database(p, Palette::Light());
        });
    case CActionLines::IconIRBasic:
        return Draw(16, [](QPainter& p) {
            Remote(p, true);
            Bytes(p);
        });
    case CActionLines::IconIRSpecific:
        return Draw(16, [](QPainter& p) {
            Remote(p, true);
            Database(p, Palette::Accent());
        });
    case CActionLines::IconJump:
        return Draw(16, Jump);
    case CActionLines::IconLink:
        return Draw(16, Link);
    // An index without a picture gives a null pixmap.
    default:
        return QPixmap();
    }
}

QIcon CActionIcons::Move(Arrow arrow) {
    QIcon icon;
    // Pixmaps at 16 and 32 let the icon pick the sharper one for each size.
    for (int size : {16, 32})
        icon.addPixmap(Draw(size, [arrow](QPainter& p) { MoveArrow(p, arrow == Up); }));
    return icon;
}

/*
 * Draws the configuration tree's images with QPainter in coordinates on a 16-unit grid, and caches
 * them as icons. DrawImage picks a picture by its CCtrlTreeItem::Image index and builds it from
 * small shape helpers in the palette's colours and strokes. Draw passes that drawing to
 * CIconPalette::Paint with the wanted pixel size. Icon keeps a 16 and a 32 pixel rendering per
 * index, and ContactSheet lays every image out side by side.
 */
#include "TreeImages.h"

#include "CtrlTreeItem.h"
#include "IconPalette.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace {

using Image = CCtrlTreeItem::Image;
using Palette = CIconPalette;

// Outlines are one pixel of the 16-pixel grid wide, on pixel centres (coordinates end in .5).
void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line) {
    // Setting pen and brush first lets one drawPath both fill and outline the path.
    p.setPen(Palette::Stroke(line));
    p.setBrush(fill);
    p.drawPath(path);
}

void Line(QPainter& p, QPointF a, QPointF b, const QColor& colour) {
    p.setPen(Palette::Stroke(colour));
    p.drawLine(a, b);
}

// The remote control that stands for a device.
void Remote(QPainter& p) {
    // A body 9 by 15 units, a screen block near the top, and four 2-unit keys at rows 9 and 12.
    QPainterPath body;
    body.addRoundedRect(QRectF(3.5, 0.5, 9, 15), 2, 2);
    Shape(p, body, Palette::Light(), Palette::Outline());
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Mid());
    p.drawRect(QRectF(5.5, 2.5, 5, 4));
    p.setBrush(Palette::Outline());
    for (qreal y : {9.0, 12.0}) {
        for (qreal x : {5.5, 8.5})
            p.drawRect(QRectF(x, y, 2, 2));
    }
}

// A sheet of paper with its top right corner folded, in the active or the muted colours.
void Sheet(QPainter& p, bool muted = false, int lines = 3) {
    // The outline cuts the corner from (9.5, 0.5) to (13.5, 4.5), and the fold triangle is drawn
    // over it. Text lines sit 2.5 units apart from y 7.5. Callers pass 0 or 2 lines to leave room
    // for an overlay.
    const QColor line = muted ? Palette::Mid() : Palette::Outline();
    QPainterPath path;
    path.moveTo(2.5, 0.5);
    path.lineTo(9.5, 0.5);
    path.lineTo(13.5, 4.5);
    path.lineTo(13.5, 15.5);
    path.lineTo(2.5, 15.5);
    path.closeSubpath();
    Shape(p, path, muted ? Palette::Light() : Palette::Paper(), line);
    QPainterPath fold;
    fold.moveTo(9.5, 0.5);
    fold.lineTo(9.5, 4.5);
    fold.lineTo(13.5, 4.5);
    Shape(p, fold, Palette::Light(), line);
    for (int i = 0; i < lines; ++i)
        Line(p, {4.5, 7.5 + 2.5 * i}, {11.5, 7.5 + 2.5 * i}, Palette::Mid());
}

// A round badge at the bottom right, on a white ring that parts it from the picture below.
void Disc(QPainter& p, const QColor& colour, QPointF c = {11.5, 11.5}, qreal r = 4) {
    // The 1.5-unit paper pen is the ring, so a disc of radius 4 covers out to about 4.75.
    p.setPen(Palette::Stroke(Palette::Paper(), 1.5));
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
}

// Builds 32 points, four per tooth: two at the outer radius, then two at the inner. Each step is
// 360 / 32 = 11.25 degrees, offset half a step so the first tooth is centred on angle 0. For outer
// 7.5 the inner radius is 5.4, and the subtracted hole has radius 2.25.
void Gear(QPainter& p, QPointF c, qreal outer, const QColor& fill, const QColor& line) {
    QPainterPath path;
    const int teeth = 8;
    const qreal inner = outer * 0.72;
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal angle = (i - 0.5) * 3.14159265358979 * 2 / (teeth * 4);
        const qreal r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        const QPointF point(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, outer * 0.3, outer * 0.3);
    Shape(p, path.subtracted(hole), fill, line);
}

// A padlock at the bottom right, on a white halo that parts it from the picture below.
void Padlock(QPainter& p) {
    // The shackle is drawn twice: a wide paper pen makes the halo, then the outline pen draws over
    // it. Arc angles are in sixteenths of a degree, so 180 * 16 is the upper half.
    p.setPen(Palette::Stroke(Palette::Paper(), 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(9.5, 6.5, 5, 6), 0, 180 * 16);
    p.setPen(Palette::Stroke(Palette::Outline(), 1.5));
    p.drawArc(QRectF(9.5, 6.5, 5, 6), 0, 180 * 16);
    p.setPen(Palette::Stroke(Palette::Paper(), 1));
    p.setBrush(Palette::Accent());
    p.drawRoundedRect(QRectF(8, 9.5, 8, 6), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Paper());
    p.drawRect(QRectF(11.25, 11.5, 1.5, 2));
}

// Vertical sizes are also fractions of the width, so the proportions hold only for a square
// rectangle; both callers pass squares. The roof starts at half the width down and the body at
// 0.45, so the roof overlaps the body's top.
void House(QPainter& p, const QRectF& r) {
    const qreal w = r.width();
    QPainterPath body;
    body.addRect(QRectF(r.left() + w * 0.18, r.top() + w * 0.45, w * 0.64, w * 0.5));
    Shape(p, body, Palette::Light(), Palette::Outline());
    QPainterPath roof;
    roof.moveTo(r.left(), r.top() + w * 0.5);
    roof.lineTo(r.center().x(), r.top());
    roof.lineTo(r.right(), r.top() + w * 0.5);
    roof.closeSubpath();
    Shape(p, roof, Palette::Accent(), Palette::Outline());
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Outline());
    p.drawRect(QRectF(r.center().x() - w * 0.1, r.top() + w * 0.68, w * 0.2, w * 0.27));
}

void Sliders(QPainter& p) {
    // Three tracks 4.5 units apart from y 3.5, each with its knob at a different x.
    const qreal knobs[] = {5.5, 10.5, 7.5};
    for (int i = 0; i < 3; ++i) {
        const qreal y = 3.5 + 4.5 * i;
        Line(p, {1.5, y}, {14.5, y}, Palette::Outline());
        p.setPen(Palette::Stroke(Palette::Outline()));
        p.setBrush(Palette::Accent());
        p.drawEllipse(QPointF(knobs[i], y), 2, 2);
    }
}

// The System device's page of device buttons: a grid of small keys.
void KeyGrid(QPainter& p, bool active) {
    p.setPen(Qt::NoPen);
    p.setBrush(active ? Palette::Accent() : Palette::Mid());
    for (qreal y : {6.5, 10.5}) {
        for (qreal x : {4.5, 8.5})
            p.drawRect(QRectF(x, y, 3, 3));
    }
}

// The System device's page of page entries: rows of a mark and a line.
void EntryRows(QPainter& p, bool active) {
    for (int i = 0; i < 3; ++i) {
        const qreal y = 7.5 + 2.5 * i;
        p.setPen(Qt::NoPen);
        p.setBrush(active ? Palette::Accent() : Palette::Mid());
        p.drawRect(QRectF(4, y - 1, 2, 2));
        Line(p, {7.5, y}, {11.5, y}, Palette::Mid());
    }
}

// Hidden forms draw the normal picture at opacity 0.4. In each plain/Advanced pair, the Advanced
// index draws in active colours and the plain one in muted colours. An index with no case draws
// nothing.
void DrawImage(QPainter& p, int image) {
    switch (image) {
    case Image::ImageSystem:
        Gear(p, {8, 8}, 7.5, Palette::Light(), Palette::Outline());
        break;
    case Image::ImageProtectedSystem:
        Gear(p, {6.5, 6.5}, 6, Palette::Light(), Palette::Outline());
        Padlock(p);
        break;
    case Image::ImageDevice:
        Remote(p);
        break;
    case Image::ImageHiddenDevice:
        p.setOpacity(0.4);
        Remote(p);
        break;
    case Image::ImageTemplateDevice:
        // The template badge is a small accent disc with a T in paper colour over the remote's
        // lower right.
        Remote(p);
        Disc(p, Palette::Accent(), {12, 12}, 3.5);
        Line(p, {10.5, 10.5}, {13.5, 10.5}, Palette::Paper());
        Line(p, {12, 10.5}, {12, 14}, Palette::Paper());
        break;
    case Image::ImagePage:
        Sheet(p);
        break;
    case Image::ImageHiddenPage:
        p.setOpacity(0.4);
        Sheet(p);
        break;
    case Image::ImageProperties:
        Sliders(p);
        break;
    case Image::ImageSystemPage:
    case Image::ImageSystemPageAdvanced: {
        const bool active = image == Image::ImageSystemPageAdvanced;
        Sheet(p, !active, 2);
        Gear(p, {11, 11}, 4.5, active ? Palette::Accent() : Palette::Mid(),
             active ? Palette::Outline() : Palette::Mid());
        break;
    }
    case Image::ImageDeviceOverview:
    case Image::ImageDeviceOverviewAdvanced: {
        const bool active = image == Image::ImageDeviceOverviewAdvanced;
        Sheet(p, !active, 0);
        KeyGrid(p, active);
        break;
    }
    case Image::ImagePageOverview:
    case Image::ImagePageOverviewAdvanced: {
        const bool active = image == Image::ImagePageOverviewAdvanced;
        Sheet(p, !active, 0);
        EntryRows(p, active);
        break;
    }
    case Image::ImageHome:
        House(p, QRectF(0.5, 0.5, 15, 15));
        break;
    case Image::ImageHomePage:
        Sheet(p, false, 0);
        House(p, QRectF(4, 6, 8, 8));
        break;
    default:
        break;
    }
}

} // namespace

QPixmap CTreeImages::Draw(int image, int size) {
    // The size is the output in pixels; 16 is the grid the drawing code is written for.
    return Palette::Paint(size, 16, [image](QPainter& p) { DrawImage(p, image); });
}

// Each index is drawn on first request, and the cached QIcon is returned after that. An index
// outside 0 to NrOfImages - 1 gets one shared null icon.
const QIcon& CTreeImages::Icon(int image) {
    static std::array<QIcon, Image::NrOfImages> icons;
    static const QIcon none;
    if (image < 0 || image >= Image::NrOfImages)
        return none;
    QIcon& icon = icons[static_cast<std::size_t>(image)];
    if (icon.isNull()) {
        icon.addPixmap(Draw(image, 16));
        icon.addPixmap(Draw(image, 32));
    }
    return icon;
}

QImage CTreeImages::ContactSheet() {
    // Each image at 16 and 32 pixels, and its 16 pixels magnified four times.
    const int cell = 72;
    QImage sheet(cell * Image::NrOfImages, 16 + 32 + 64 + 40, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < Image::NrOfImages; ++i) {
        // Each 72-pixel column is laid out top to bottom. The index text comes first. The 16-pixel
        // image sits at y 20 and the 32-pixel image at y 44, centred in 64 pixels by offsets 24
        // and 16. The magnified image fills 64 by 64 at y 84, within a height of 152.
        const int x = i * cell + 4;
        p.drawText(QRect(x, 0, 64, 14), Qt::AlignCenter, QString::number(i));
        p.drawPixmap(x + 24, 20, Draw(i, 16));
        p.drawPixmap(x + 16, 44, Draw(i, 32));
        p.drawImage(QRect(x, 84, 64, 64), Draw(i, 16).toImage());
    }
    return sheet;
}

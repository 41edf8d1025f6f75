/*
 * Draws the layout command icons in coordinates up to 32, built from a few shared shapes. Each
 * entry of the Painters map binds a command name to one shape and its variant. The map is built on
 * the first call and kept for the rest of the run.
 */
#include "LayoutIcons.h"

#include "IconStyle.h"

namespace {

using namespace IconStyle;

void Square(QPainter& p, const QRectF& r, const QColor& fill) {
    Fill(p, Rounded(r, 1.5), fill);
}

// Two overlapping sheets: the accent one in front or behind the grey one.
void Stack(QPainter& p, bool accentInFront, bool allTheWay) {
    // The back and front squares overlap by 6 units (13 to 19). The middle square, from 8.5 to
    // 23.5, is drawn first so both cover it, and it appears only for the to-front and to-back
    // variants.
    const QRectF back(4, 4, 15, 15), front(13, 13, 15, 15);
    if (allTheWay)
        Square(p, QRectF(8.5, 8.5, 15, 15), Light);
    if (accentInFront) {
        Square(p, back, Light);
        Square(p, front, Accent);
    } else {
        Square(p, back, Accent);
        Square(p, front, Light);
    }
}

// Two objects side by side, inside a dashed frame when grouped.
void Pair(QPainter& p, bool grouped) {
    if (grouped) {
        DashedRect(p, QRectF(3, 6, 26, 20), Accent);
        Square(p, QRectF(7, 10, 8, 12), Light);
        Square(p, QRectF(17, 10, 8, 12), Light);
    } else {
        // Ungrouped, the objects stand apart, with two arrows pointing outward from the gap
        // between them.
        Square(p, QRectF(3, 10, 8, 12), Light);
        Square(p, QRectF(21, 10, 8, 12), Light);
        Arrow(p, {14, 16}, {11, 16}, Accent, 3, 2);
        Arrow(p, {18, 16}, {21, 16}, Accent, 3, 2);
    }
}

// An object between two guide lines, centred on the dashed middle.
void Centre(QPainter& p, bool vertically) {
    // The save and restore keep the rotation and pen from reaching the next painter.
    p.save();
    if (!vertically) {
        // Translating by 32 and then rotating by 90 degrees maps (x, y) to (32 - y, x). This turns
        // the horizontal guides into vertical ones within the same square.
        p.translate(32, 0);
        p.rotate(90);
    }
    Line(p, {4, 3}, {28, 3}, Mid);
    Line(p, {4, 29}, {28, 29}, Mid);
    Square(p, QRectF(9, 10, 14, 12), Light);
    QPen dash = Stroke(Accent, 2);
    dash.setDashPattern({2, 1.5});
    p.setPen(dash);
    p.drawLine(QPointF(2, 16), QPointF(30, 16));
    p.restore();
}

// Rows of a list with an arrow moving one of them.
void ListMove(QPainter& p, bool up) {
    for (int i = 0; i < 3; ++i)
        Square(p, QRectF(3, 5 + i * 9, 14, 6), i == 1 ? Accent : Light);
    // The arrow runs from y 26 to 6 for up and the other way for down.
    Arrow(p, {24, up ? 26.0 : 6.0}, {24, up ? 6.0 : 26.0});
}

} // namespace

const std::map<QString, CLayoutIcons::Painter>& CLayoutIcons::Painters() {
    static const std::map<QString, Painter> painters = {
        {"bringToFront", [](QPainter& p) { Stack(p, true, true); }},
        {"bringForward", [](QPainter& p) { Stack(p, true, false); }},
        {"sendBackward", [](QPainter& p) { Stack(p, false, false); }},
        {"sendToBack", [](QPainter& p) { Stack(p, false, true); }},
        {"group", [](QPainter& p) { Pair(p, true); }},
        {"ungroup", [](QPainter& p) { Pair(p, false); }},
        {"centerVertically", [](QPainter& p) { Centre(p, true); }},
        {"centerHorizontally", [](QPainter& p) { Centre(p, false); }},
        {"moveUp", [](QPainter& p) { ListMove(p, true); }},
        {"moveDown", [](QPainter& p) { ListMove(p, false); }},
    };
    return painters;
}

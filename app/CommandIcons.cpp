/*
 * Draws the program's command icons with QPainter in a 32-by-32 unit space, one painter function
 * per command name. Small shape helpers (pages, badges, the remote, tools) are combined by the
 * lambdas in OwnPainters. Painters merges these once with the layout icons into a single
 * name-keyed table. Pixmap renders a name at any pixel size by scaling that space, Icon wraps a
 * name in a drawn icon engine, and ContactSheet lays out every listed name at several sizes.
 */
#include "CommandIcons.h"

#include "DrawnIconEngine.h"
#include "IconStyle.h"
#include "LayoutIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <map>

namespace {

using namespace IconStyle;

// A sheet of paper, its top right corner folded when asked.
void Page(QPainter& p, const QRectF& r, bool fold = true, const QColor& fill = Paper) {
    QPainterPath path;
    // The fold cuts a 6-unit triangle off the top right corner. Unfolded, the path is a plain
    // rectangle, because the two corner points coincide with the top right.
    const qreal f = fold ? 6 : 0;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - f, r.top());
    path.lineTo(r.right(), r.top() + f);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    Fill(p, path, fill);
    if (fold) {
        QPainterPath corner;
        corner.moveTo(r.right() - f, r.top());
        corner.lineTo(r.right() - f, r.top() + f);
        corner.lineTo(r.right(), r.top() + f);
        // The cut-off corner is filled in the light colour to show the turned-down flap.
        Fill(p, corner, Light);
    }
}

// Text lines on a page.
void Lines(QPainter& p, qreal left, qreal right, qreal top, int count, qreal step = 4) {
    // Lines run from left to right, the first at top and each next one step lower; for example, a
    // count of 3 at top 10 gives rows at 10, 14 and 18.
    for (int i = 0; i < count; ++i)
        Line(p, {left, top + i * step}, {right, top + i * step}, Mid);
}

// A round accent badge at the bottom right carrying a plus, a minus or a cross.
enum class Mark { Plus, Minus, Cross, Star };
// The default centre and radius put the badge at the bottom right, spanning 15.5 to 31.5 on each
// axis.
void Badge(QPainter& p, Mark mark, QPointF c = {23.5, 23.5}, qreal r = 8) {
    p.setPen(Stroke(Paper, 2));
    p.setBrush(Accent);
    p.drawEllipse(c, r, r);
    // The mark reaches 55 percent of the radius from the centre, which is 4.4 units for the
    // default radius of 8.
    const qreal a = r * 0.55;
    p.setPen(Stroke(Paper, 2));
    switch (mark) {
    case Mark::Plus:
        p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - a), QPointF(c.x(), c.y() + a));
        break;
    case Mark::Minus:
        p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
        break;
    case Mark::Cross:
        // The diagonal arms use 0.8 of the reach, so each end lies about 1.13 times the reach from
        // the centre rather than 1.41.
        p.drawLine(QPointF(c.x() - a * 0.8, c.y() - a * 0.8),
                   QPointF(c.x() + a * 0.8, c.y() + a * 0.8));
        p.drawLine(QPointF(c.x() - a * 0.8, c.y() + a * 0.8),
                   QPointF(c.x() + a * 0.8, c.y() - a * 0.8));
        break;
    case Mark::Star:
        // Four lines through the centre at 45-degree steps give an eight-pointed star.
        for (int i = 0; i < 4; ++i) {
            const qreal angle = i * M_PI / 4;
            p.drawLine(QPointF(c.x() - a * std::cos(angle), c.y() - a * std::sin(angle)),
                       QPointF(c.x() + a * std::cos(angle), c.y() + a * std::sin(angle)));
        }
        break;
    }
}

// A curved arrow: a half circle turning back, its head at the start side.
void TurnArrow(QPainter& p, bool toLeft) {
    p.save();
    // The right-turning arrow mirrors the left one across the icon's vertical centre line, x
    // becoming 32 minus x.
    if (!toLeft) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    QPainterPath path;
    // The shaft starts at the head (7,13) and runs right. It bends clockwise along the right half
    // of a circle of radius 7 centred at (20,20) down to (20,27), then returns left to (12,27).
    path.moveTo(7, 13);
    path.lineTo(19, 13);
    path.arcTo(QRectF(13, 13, 14, 14), 90, -180);
    path.lineTo(12, 27);
    p.setPen(Stroke(Accent, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // The two short strokes form the arrowhead at the shaft's start.
    p.drawLine(QPointF(7, 13), QPointF(12, 8));
    p.drawLine(QPointF(7, 13), QPointF(12, 18));
    p.restore();
}

// The remote: a tall rounded body with its touch screen and a row of hard keys.
void Remote(QPainter& p, const QRectF& r, bool screenButtons = true) {
    Fill(p, Rounded(r, 3), Mid);
    // The screen keeps a 3-unit margin at the sides and top and takes 60 percent of the body's
    // height.
    const QRectF screen(r.left() + 3, r.top() + 3, r.width() - 6, r.height() * 0.6);
    Fill(p, QPainterPath([&] {
             QPainterPath s;
             s.addRect(screen);
             return s;
         }()),
         Paper);
    if (screenButtons) {
        p.setPen(Qt::NoPen);
        p.setBrush(Accent);
        // Two columns and three rows of keys fill the screen with 2-unit margins. For the 18-by-28
        // body at (3,1), the screen is 12 by 16.8, so keys are 3 wide and about 3.27 high.
        const qreal w = (screen.width() - 6) / 2, h = (screen.height() - 7) / 3;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col)
                p.drawRect(QRectF(screen.left() + 2 + col * (w + 2),
                                  screen.top() + 2 + row * (h + 1.5), w, h));
    }
    // The hard keys sit halfway between the screen's bottom and the body's, at a quarter, half and
    // three quarters of its width.
    const qreal keysY = screen.bottom() + (r.bottom() - screen.bottom()) / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(r.left() + r.width() * (i + 1) / 4, keysY), 1.4, 1.4);
}

void Magnifier(QPainter& p, Mark mark) {
    // The thick handle is drawn first so the lens circle covers its upper end; any mark other than
    // Plus leaves only the minus bar.
    Line(p, {19, 19}, {28, 28}, Outline, 4);
    p.setPen(Stroke(Outline, 2));
    p.setBrush(Paper);
    p.drawEllipse(QPointF(13, 13), 9, 9);
    Line(p, {9, 13}, {17, 13}, Accent, 2.5);
    if (mark == Mark::Plus)
        Line(p, {13, 9}, {13, 17}, Accent, 2.5);
}

void Floppy(QPainter& p) {
    QPainterPath body;
    body.moveTo(5, 5);
    body.lineTo(23, 5);
    body.lineTo(27, 9);
    body.lineTo(27, 27);
    body.lineTo(5, 27);
    body.closeSubpath();
    Fill(p, body, Mid);
    QPainterPath shutter;
    // The shutter sits at the top edge and the label at the bottom, with one accent line marking
    // the label.
    shutter.addRect(QRectF(10, 5, 11, 7));
    Fill(p, shutter, Light);
    QPainterPath label;
    label.addRect(QRectF(9, 17, 14, 10));
    Fill(p, label, Paper);
    Line(p, {12, 21}, {20, 21}, Accent);
}

void Folder(QPainter& p, bool open) {
    QPainterPath back;
    back.moveTo(3, 25);
    back.lineTo(3, 7);
    back.lineTo(11, 7);
    back.lineTo(14, 10);
    back.lineTo(25, 10);
    back.lineTo(25, 14);
    Fill(p, back, Light);
    QPainterPath front;
    // Open, the front is a parallelogram leaning right in front of the back; closed, it is a
    // rectangle covering the back's lower part.
    if (open) {
        front.moveTo(3, 25);
        front.lineTo(8, 14);
        front.lineTo(29, 14);
        front.lineTo(24, 25);
    } else {
        front.addRect(QRectF(3, 13, 22, 12));
    }
    front.closeSubpath();
    Fill(p, front, Mid);
}

void Scissors(QPainter& p) {
    Line(p, {9, 3}, {20, 21});
    Line(p, {23, 3}, {12, 21});
    p.setPen(Stroke(Outline, 2));
    p.setBrush(Paper);
    // The finger rings are drawn over the blade ends, and the accent dot marks the pivot.
    p.drawEllipse(QPointF(10, 24), 4.5, 4.5);
    p.drawEllipse(QPointF(22, 24), 4.5, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawEllipse(QPointF(16, 12.5), 2, 2);
}

void Clipboard(QPainter& p) {
    Fill(p, Rounded(QRectF(5, 5, 18, 23), 2), Mid);
    Fill(p, Rounded(QRectF(10, 3, 8, 5), 1.5), Light);
    Page(p, QRectF(13, 13, 14, 16));
    Line(p, {16, 21}, {23, 21}, Accent);
    Line(p, {16, 25}, {23, 25}, Mid);
}

void Trash(QPainter& p) {
    QPainterPath can;
    can.moveTo(8, 9);
    can.lineTo(10, 29);
    can.lineTo(22, 29);
    can.lineTo(24, 9);
    can.closeSubpath();
    Fill(p, can, Light);
    // Three vertical ribs at x 13, 16 and 19 run down the can, below the accent lid and handle.
    for (const qreal x : {13.0, 16.0, 19.0})
        Line(p, {x, 13}, {x, 25}, Mid);
    Line(p, {5, 8}, {27, 8}, Accent, 2.5);
    Line(p, {13, 4}, {19, 4}, Accent, 2.5);
    Line(p, {13, 4}, {13, 8}, Accent, 2);
    Line(p, {19, 4}, {19, 8}, Accent, 2);
}

void PropertiesCard(QPainter& p) {
    Fill(p, Rounded(QRectF(3, 5, 26, 22), 2), Paper);
    for (int i = 0; i < 3; ++i) {
        const qreal y = 11 + i * 5;
        Line(p, {7, y}, {25, y}, Mid);
        p.setPen(Stroke(Outline, 1.5));
        p.setBrush(Accent);
        // The middle slider knob sits to the right of the others, so the three rows read as a
        // settings card.
        p.drawEllipse(QPointF(i == 1 ? 19 : 11, y), 2.2, 2.2);
    }
}

void Picture(QPainter& p) {
    Fill(p, Rounded(QRectF(3, 5, 26, 22), 2), Paper);
    QPainterPath hills;
    hills.moveTo(4, 26);
    hills.lineTo(12, 15);
    hills.lineTo(18, 22);
    hills.lineTo(21, 19);
    hills.lineTo(28, 26);
    hills.closeSubpath();
    Fill(p, hills, Mid);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawEllipse(QPointF(22, 11), 3, 3);
}

void Grid(QPainter& p, const QRectF& r, int cells, const QColor& colour) {
    // Only the inner lines are drawn, cells minus one in each direction; for 3 cells over 26 units
    // they fall near 11.67 and 20.33.
    for (int i = 1; i < cells; ++i) {
        const qreal x = r.left() + r.width() * i / cells;
        const qreal y = r.top() + r.height() * i / cells;
        Line(p, {x, r.top()}, {x, r.bottom()}, colour, 1.5);
        Line(p, {r.left(), y}, {r.right(), y}, colour, 1.5);
    }
}

void Magnet(QPainter& p) {
    QPainterPath u;
    u.moveTo(14, 17);
    u.lineTo(14, 23);
    u.arcTo(QRectF(14, 18, 14, 11), 180, 180);
    u.lineTo(28, 17);
    // Flat caps keep the magnet's arms square at the ends, where the outline-coloured pole bars
    // cross them.
    QPen pen = Stroke(Accent, 4);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(u);
    Line(p, {12, 17}, {16, 17}, Outline, 2);
    Line(p, {26, 17}, {30, 17}, Outline, 2);
}

void Gear(QPainter& p, QPointF c, qreal outer, qreal inner) {
    QPainterPath gear;
    const int teeth = 8;
    // The outline is built from 16 straight chords, each spanning 22.5 degrees. They alternate
    // between the outer radius and 3 units less, so 8 teeth alternate with 8 gaps; the lineTo
    // between chords draws each tooth's radial flank.
    for (int i = 0; i < teeth * 2; ++i) {
        // The half-step offset centres the first tooth on angle zero.
        const qreal a0 = i * M_PI / teeth - M_PI / (teeth * 2);
        const qreal r = (i % 2 == 0) ? outer : outer - 3;
        const QPointF p0(c.x() + r * std::cos(a0), c.y() + r * std::sin(a0));
        const QPointF p1(c.x() + r * std::cos(a0 + M_PI / teeth),
                         c.y() + r * std::sin(a0 + M_PI / teeth));
        if (i == 0)
            gear.moveTo(p0);
        else
            gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    // The hub circle is added to the same path, and the odd-even rule turns it into a hole; for
    // the advanced mode icon, that is a hole of radius 3.5 in a gear of radius 10.
    gear.addEllipse(c, inner, inner);
    gear.setFillRule(Qt::OddEvenFill);
    Fill(p, gear, Mid);
}

void Circle(QPainter& p) {
    p.setPen(Stroke(Outline, 2));
    p.setBrush(Accent);
    p.drawEllipse(QPointF(16, 16), 13, 13);
}

void QuestionMark(QPainter& p) {
    Circle(p);
    QPainterPath q;
    q.moveTo(11.5, 12.5);
    // The hook starts on the left of a 9-unit circle and sweeps 230 degrees clockwise, then a
    // curve brings it down to the stem end at (16,20) above the dot.
    q.arcTo(QRectF(11.5, 7.5, 9, 9), 180, -230);
    q.cubicTo(QPointF(17.5, 17), QPointF(16, 17.5), QPointF(16, 20));
    p.setPen(Stroke(Paper, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawEllipse(QPointF(16, 24.5), 2, 2);
}

void InfoMark(QPainter& p) {
    Circle(p);
    Line(p, {16, 14}, {16, 24}, Paper, 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawEllipse(QPointF(16, 9), 2.2, 2.2);
}

// A plug of the serial cable.
void Plug(QPainter& p, bool left) {
    p.save();
    if (!left) {
        p.translate(32, 32);
        // The right plug is the left one turned 180 degrees about the icon's centre, each point
        // becoming 32 minus x, 32 minus y.
        p.rotate(180);
    }
    Fill(p, Rounded(QRectF(3, 9, 11, 14), 1.5), Mid);
    Line(p, {14, 13}, {16, 13}, Outline);
    Line(p, {14, 19}, {16, 19}, Outline);
    // The accent stub is the cable leaving the plug's outer side.
    Line(p, {3, 16}, {1, 16}, Accent, 3);
    p.restore();
}

void ScreenPage(QPainter& p, const QRectF& r) {
    // The remote's page is 3:4; here a rounded screen with a caption bar.
    Fill(p, Rounded(r, 1.5), Paper);
    Line(p, {r.left() + 1, r.top() + 5}, {r.right() - 1, r.top() + 5}, Mid);
}

using Painter = std::function<void(QPainter&)>;

// Built anew on each call; Painters calls it once and keeps the result.
std::map<QString, Painter> OwnPainters() {
    return {
        {"new",
         [](QPainter& p) {
             Page(p, QRectF(6, 3, 18, 24));
             Lines(p, 10, 19, 12, 2);
             Badge(p, Mark::Star);
         }},
        {"open", [](QPainter& p) { Folder(p, true); }},
        {"save", [](QPainter& p) { Floppy(p); }},
        {"saveAs",
         [](QPainter& p) {
             p.save();
             // The floppy is drawn at 85 percent, so its corner at (27,27) moves to about (23,23),
             // leaving the bottom right for the pencil.
             p.scale(0.85, 0.85);
             Floppy(p);
             p.restore();
             // A pencil across the corner.
             QPainterPath pencil;
             pencil.moveTo(16, 29);
             pencil.lineTo(17, 24);
             pencil.lineTo(27, 14);
             pencil.lineTo(31, 18);
             pencil.lineTo(21, 28);
             pencil.closeSubpath();
             Fill(p, pencil, Accent);
         }},
        {"close",
         [](QPainter& p) {
             Page(p, QRectF(6, 3, 18, 24));
             Lines(p, 10, 19, 10, 3);
             Badge(p, Mark::Cross);
         }},
        {"importCcf",
         [](QPainter& p) {
             Page(p, QRectF(11, 3, 18, 26));
             Lines(p, 16, 24, 18, 2);
             // The arrow points right, into the page from its left edge.
             Arrow(p, {2, 11}, {17, 11});
         }},
        {"merge",
         [](QPainter& p) {
             p.setPen(Stroke(Outline, 2.5));
             p.setBrush(Qt::NoBrush);
             QPainterPath a;
             a.moveTo(6, 5);
             a.cubicTo(6, 14, 16, 13, 16, 20);
             QPainterPath b;
             b.moveTo(26, 5);
             // Both curves end at (16,20), where the downward arrow takes over.
             b.cubicTo(26, 14, 16, 13, 16, 20);
             p.drawPath(a);
             p.drawPath(b);
             Arrow(p, {16, 18}, {16, 29});
         }},
        {"cut", [](QPainter& p) { Scissors(p); }},
        {"copy",
         [](QPainter& p) {
             Page(p, QRectF(5, 3, 15, 19), false, Light);
             Page(p, QRectF(12, 10, 15, 19));
             Line(p, {16, 17}, {23, 17}, Accent);
             Line(p, {16, 21}, {23, 21}, Mid);
             Line(p, {16, 25}, {21, 25}, Mid);
         }},
        {"paste", [](QPainter& p) { Clipboard(p); }},
        {"delete", [](QPainter& p) { Trash(p); }},
        {"undo", [](QPainter& p) { TurnArrow(p, true); }},
        {"redo", [](QPainter& p) { TurnArrow(p, false); }},
        {"properties", [](QPainter& p) { PropertiesCard(p); }},
        {"gallery", [](QPainter& p) { Picture(p); }},
        {"gridBorder",
         [](QPainter& p) {
             Fill(p, Rounded(QRectF(3, 3, 26, 26), 1), Paper);
             Grid(p, QRectF(3, 3, 26, 26), 3, Mid);
             p.setPen(Stroke(Accent, 2));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(7, 7, 18, 18));
         }},
        {"showGrid",
         [](QPainter& p) {
             Fill(p, Rounded(QRectF(3, 3, 26, 26), 1), Paper);
             Grid(p, QRectF(3, 3, 26, 26), 4, Accent);
         }},
        {"showBorder",
         [](QPainter& p) {
             Fill(p, Rounded(QRectF(5, 3, 22, 26), 1), Paper);
             DashedRect(p, QRectF(10, 8, 12, 16), Accent);
         }},
        {"gridSnap",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(Mid);
             // Nine 4-unit dots on a 9-unit pitch are drawn, minus the bottom right one, which the
             // magnet covers.
             for (int x = 0; x < 3; ++x)
                 for (int y = 0; y < 3; ++y)
                     if (x < 2 || y < 2)
                         p.drawRect(QRectF(3 + x * 9, 3 + y * 9, 4, 4));
             Magnet(p);
         }},
        {"zoomIn", [](QPainter& p) { Magnifier(p, Mark::Plus); }},
        {"zoomOut", [](QPainter& p) { Magnifier(p, Mark::Minus); }},
        {"connection",
         [](QPainter& p) {
             Plug(p, true);
             Plug(p, false);
             Line(p, {16, 13}, {16, 19}, Accent, 2.5);
         }},
        {"identify",
         [](QPainter& p) {
             Remote(p, QRectF(3, 1, 18, 28), false);
             p.save();
             // The info mark is scaled to 62 percent about its centre and moved to (23,23), giving
             // a circle of about radius 8 where the badges sit.
             p.translate(23, 23);
             p.scale(0.62, 0.62);
             p.translate(-16, -16);
             InfoMark(p);
             p.restore();
         }},
        {"download",
         [](QPainter& p) {
             Remote(p, QRectF(12, 5, 17, 25), false);
             // Download and upload differ only in the direction of the same arrow at x 7.
             Arrow(p, {7, 2}, {7, 17}, Accent, 5, 2.5);
         }},
        {"upload",
         [](QPainter& p) {
             Remote(p, QRectF(12, 5, 17, 25), false);
             Arrow(p, {7, 17}, {7, 2}, Accent, 5, 2.5);
         }},
        {"revert",
         [](QPainter& p) {
             Remote(p, QRectF(13, 5, 17, 25), false);
             QPainterPath turn;
             // The turn starts at the top of a 13-unit circle and goes 270 degrees anticlockwise,
             // leaving the top right quarter open; the arrowhead sits at the start point (8.5,4).
             turn.arcMoveTo(QRectF(2, 4, 13, 13), 90);
             turn.arcTo(QRectF(2, 4, 13, 13), 90, 270);
             p.setPen(Stroke(Accent, 2.5));
             p.setBrush(Qt::NoBrush);
             p.drawPath(turn);
             p.drawLine(QPointF(8.5, 4), QPointF(12, 1));
             p.drawLine(QPointF(8.5, 4), QPointF(12, 7.5));
         }},
        {"emulator",
         [](QPainter& p) {
             Remote(p, QRectF(6, 2, 18, 28), false);
             QPainterPath play;
             play.moveTo(12, 7);
             play.lineTo(20, 12.5);
             play.lineTo(12, 18);
             play.closeSubpath();
             p.setPen(Stroke(Accent, 1.5));
             p.setBrush(Accent);
             p.drawPath(play);
         }},
        {"advancedMode",
         [](QPainter& p) {
             Gear(p, {13, 13}, 10, 3.5);
             Badge(p, Mark::Plus);
         }},
        {"help", [](QPainter& p) { QuestionMark(p); }},
        {"about", [](QPainter& p) { InfoMark(p); }},
        {"insertButton",
         [](QPainter& p) {
             Fill(p, Rounded(QRectF(3, 7, 22, 13), 4), Light);
             Line(p, {8, 13.5}, {19, 13.5}, Mid);
             Badge(p, Mark::Plus);
         }},
        {"insertPanel",
         [](QPainter& p) {
             Fill(p, Rounded(QRectF(3, 5, 22, 18), 0.5), Mid);
             Badge(p, Mark::Plus);
         }},
        {"insertDevice",
         [](QPainter& p) {
             Remote(p, QRectF(3, 1, 18, 28), false);
             Badge(p, Mark::Plus);
         }},
        {"insertPage",
         [](QPainter& p) {
             ScreenPage(p, QRectF(5, 3, 18, 24));
             Badge(p, Mark::Plus);
         }},
        {"tessaro",
         [](QPainter& p) {
             // The program's icon: the remote on an accent tile.
             p.setPen(Qt::NoPen);
             p.setBrush(Accent);
             p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
             Fill(p, Rounded(QRectF(9, 3, 14, 26), 3), Light);
             QPainterPath screen;
             screen.addRect(QRectF(11.5, 6, 9, 13));
             Fill(p, screen, Paper, Outline);
             p.setPen(Qt::NoPen);
             p.setBrush(Accent);
             for (int row = 0; row < 3; ++row)
                 for (int col = 0; col < 2; ++col)
                     p.drawRect(QRectF(13 + col * 3.5, 7.5 + row * 3.5, 2.5, 2.5));
             p.setBrush(Outline);
             for (int i = 0; i < 3; ++i)
                 p.drawEllipse(QPointF(12.5 + i * 3.5, 24), 1.2, 1.2);
         }},
    };
}

const std::map<QString, Painter>& Painters() {
    // The merged table is built once on first use; emplace keeps an existing key, so a name found
    // in both sets is drawn by the own painter.
    static const std::map<QString, Painter> painters = [] {
        std::map<QString, Painter> all = OwnPainters();
        for (auto& [name, painter] : CLayoutIcons::Painters())
            all.emplace(name, painter);
        return all;
    }();
    return painters;
}

} // namespace

QStringList CCommandIcons::Names() {
    // The order here sets the contact sheet's layout; Has and Pixmap go by the painter table, not
    // by this list.
    static const QStringList names = {"new",
                                      "open",
                                      "save",
                                      "saveAs",
                                      "close",
                                      "importCcf",
                                      "merge",
                                      "cut",
                                      "copy",
                                      "paste",
                                      "delete",
                                      "undo",
                                      "redo",
                                      "properties",
                                      "gallery",
                                      "gridBorder",
                                      "showGrid",
                                      "showBorder",
                                      "gridSnap",
                                      "zoomIn",
                                      "zoomOut",
                                      "connection",
                                      "identify",
                                      "download",
                                      "upload",
                                      "revert",
                                      "emulator",
                                      "advancedMode",
                                      "help",
                                      "about",
                                      "insertButton",
                                      "insertPanel",
                                      "insertDevice",
                                      "insertPage",
                                      "bringToFront",
                                      "bringForward",
                                      "sendBackward",
                                      "sendToBack",
                                      "group",
                                      "ungroup",
                                      "centerVertically",
                                      "centerHorizontally",
                                      "moveUp",
                                      "moveDown",
                                      "tessaro"};
    return names;
}

bool CCommandIcons::Has(const QString& name) {
    return Painters().count(name) != 0;
}

QPixmap CCommandIcons::Pixmap(const QString& name, int size) {
    const auto found = Painters().find(name);
    // An unknown name, or a size of zero or less, gives a null pixmap.
    if (found == Painters().end() || size <= 0)
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every painter draws in 32 units, so the scale maps them to the requested size; at size 16,
    // one unit is half a pixel.
    painter.scale(size / 32.0, size / 32.0);
    found->second(painter);
    painter.end();
    return QPixmap::fromImage(image);
}

QIcon CCommandIcons::Icon(const QString& name) {
    if (!Has(name))
        return {};
    // A name without a painter gives a null icon; otherwise the QIcon takes ownership of the
    // engine.
    return QIcon(new CDrawnIconEngine(name));
}

QImage CCommandIcons::ContactSheet(const QList<int>& sizes) {
    const QStringList names = Names();
    const int cell = 96, columns = 7;
    // Rows round up: the 45 listed names in 7 columns need 7 rows, giving a 672-by-672 sheet.
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    QImage sheet(columns * cell, rows * cell, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < names.size(); ++i) {
        const QPoint origin((i % columns) * cell, (i / columns) * cell);
        int x = origin.x() + 4;
        for (const int size : sizes) {
            // The sizes are drawn left to right with 4-pixel gaps, each bottom-aligned at y 40 of
            // its 96-pixel cell; for sizes 16, 24 and 32 they start at x 4, 24 and 52.
            painter.drawPixmap(x, origin.y() + 40 - size, Pixmap(names[i], size));
            x += size + 4;
        }
        painter.setPen(Qt::black);
        // The name is centred beneath, in a 20-pixel band starting 46 pixels into the cell.
        painter.drawText(QRect(origin.x(), origin.y() + 46, cell, 20), Qt::AlignHCenter, names[i]);
    }
    return sheet;
}

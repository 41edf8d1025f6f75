/*
 * Paints the border and grid guides onto a painter that is already in page coordinates, taking
 * rectangles and grid points from CPageGeometry. Both use PenWidth, so a guide's thickness changes
 * only at whole zoom steps.
 */
#include "PageGuides.h"

#include "PageGeometry.h"
#include "RenderOptions.h"

#include <QPainter>
#include <algorithm>

void CPageGuides::PaintBorder(QPainter& painter, const CPageGeometry& geometry,
                              const CRenderOptions& options) {
    const QRect rect = geometry.BorderRect(options.borderMargin);
    if (rect.isEmpty())
        return;
    const int width = PenWidth(geometry.Zoom());
    // Half the pen width, rounded down, moves each band left and up: width 3 puts the left band at
    // columns left-1..left+1, width 2 at left-1..left.
    const int shift = width / 2;
    const QColor blue(0, 0, 255);
    // Each side is a band of the pen's width centred on the rectangle's outermost pixels.
    const int left = rect.left() - shift;
    const int top = rect.top() - shift;
    const int right = rect.right() - shift;
    const int bottom = rect.bottom() - shift;
    // The horizontal bands reach from the left band's first column to the right band's last one,
    // which is the width plus the pen width minus one.
    const int across = rect.width() + width - 1;
    const int down = rect.height() + width - 1;
    painter.fillRect(left, top, across, width, blue);
    painter.fillRect(left, bottom, across, width, blue);
    painter.fillRect(left, top, width, down, blue);
    painter.fillRect(right, top, width, down, blue);
}

void CPageGuides::PaintGrid(QPainter& painter, const CPageGeometry& geometry,
                            const CRenderOptions& options) {
    const QRect rect = geometry.GridRect(options.showBorder, options.borderMargin);
    const int width = PenWidth(geometry.Zoom());
    const QColor red(255, 0, 0);
    for (const QPoint& point :
         CPageGeometry::GridPoints(rect, options.gridColumns, options.gridRows))
        painter.fillRect(Dot(point.x(), point.y(), width), red);
}

int CPageGuides::PenWidth(double zoom) {
    // Truncation gives 1 for zoom 0.5 and 1, 2 for zoom 2.
    return std::max(1, static_cast<int>(zoom));
}

QRect CPageGuides::Dot(int x, int y, int width) {
    return {x - width / 2, y - width / 2, width, width};
}

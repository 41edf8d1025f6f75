#pragma once

#include <QRect>

class CPageGeometry;
class QPainter;
struct CRenderOptions;

// The drawing aids of a page, in page coordinates: the border (a blue rectangle inset by the
// border margin) and the grid (red dots at the grid points, on the border rectangle when the
// border shows, else on the page). Both are max(1, trunc(zoom)) pixels wide.
class CPageGuides {
public:
    static void PaintBorder(QPainter& painter, const CPageGeometry& geometry,
                            const CRenderOptions& options);
    static void PaintGrid(QPainter& painter, const CPageGeometry& geometry,
                          const CRenderOptions& options);
    static int PenWidth(double zoom);

private:
    // A square of the pen's width centred on a pixel.
    static QRect Dot(int x, int y, int width);
};

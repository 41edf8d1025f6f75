#pragma once

#include <QImage>
#include <QString>

class CPageGeometry;
class QPainter;
struct CRenderOptions;

// The canvas's frame of a page, painted in framed-image coordinates (see CPageGeometry): the
// caption bar in the active or inactive colour with the page name and the close box at its
// right end, and the one-pixel black outline on the left, bottom and right of the page.
class CPageFrame {
public:
    static void PaintCaption(QPainter& painter, const CPageGeometry& geometry, const QString& title,
                             const CRenderOptions& options);
    static void PaintOutline(QPainter& painter, const CPageGeometry& geometry);
    // The close box glyph at its own size (CloseGlyphWidth x CloseGlyphHeight), drawn once.
    static const QImage& CloseGlyph();

private:
    static QImage DrawCloseGlyph();
    static void PaintTitle(QPainter& painter, const CPageGeometry& geometry, const QString& title,
                           const CRenderOptions& options);
};

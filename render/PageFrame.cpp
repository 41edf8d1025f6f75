/*
 * Paints the frame around a page in framed-image coordinates, taking every rectangle from
 * CPageGeometry. PaintCaption fills the caption bar, draws the close glyph scaled into its
 * rectangle and then writes the title. PaintOutline draws the three black one-pixel lines below
 * the caption. The close glyph is drawn once, at its own size, and kept for the rest of the run.
 */
#include "PageFrame.h"

#include "PageGeometry.h"
#include "RenderFonts.h"
#include "RenderOptions.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int TitleIndent = 4;

} // namespace

void CPageFrame::PaintCaption(QPainter& painter, const CPageGeometry& geometry,
                              const QString& title, const CRenderOptions& options) {
    const QRect caption = geometry.CaptionRect();
    // An empty caption rectangle, with zero height or width, paints nothing: no bar, no close box
    // and no title.
    if (caption.isEmpty())
        return;
    painter.fillRect(caption, options.activeCaption ? options.activeCaptionColor
                                                    : options.inactiveCaptionColor);
    // The glyph is scaled to the box; at zoom 2 the 16 x 14 glyph fills a 28 x 28 rectangle.
    painter.drawImage(QRectF(geometry.CloseGlyphRect()), CloseGlyph());
    PaintTitle(painter, geometry, title, options);
}

void CPageFrame::PaintTitle(QPainter& painter, const CPageGeometry& geometry, const QString& title,
                            const CRenderOptions& options) {
    const QRect caption = geometry.CaptionRect();
    // The title runs from 4 pixels into the caption to the pixel left of the close box. For a
    // 240-pixel page at zoom 1 the box starts at x 227, so the text spans 4..226, 223 pixels.
    const QRect text(QPoint(caption.left() + TitleIndent, caption.top()),
                     QPoint(geometry.CloseRect().left() - 1, caption.bottom()));
    // When the close box reaches the indent there is no room, and no title is drawn.
    if (text.width() <= 0)
        return;
    const QFont font = CRenderFonts::CaptionFont(geometry.Zoom());
    painter.setFont(font);
    painter.setPen(options.captionTextColor);
    // A title too wide for that space is cut at the right with an ellipsis.
    const QString shown = QFontMetrics(font).elidedText(title, Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void CPageFrame::PaintOutline(QPainter& painter, const CPageGeometry& geometry) {
    const QSize image = geometry.ImageSize(true);
    // The side lines start at the caption's bottom, row CaptionHeight, and run down to the image's
    // last row, where the bottom line joins them.
    const int top = geometry.CaptionHeight();
    const int bottom = image.height() - 1;
    const QColor black(0, 0, 0);
    painter.fillRect(QRect(QPoint(0, top), QPoint(0, bottom)), black);
    painter.fillRect(QRect(QPoint(image.width() - 1, top), QPoint(image.width() - 1, bottom)),
                     black);
    painter.fillRect(QRect(QPoint(0, bottom), QPoint(image.width() - 1, bottom)), black);
}

const QImage& CPageFrame::CloseGlyph() {
    // A function-local static, built on first use and then shared by every call.
    static const QImage glyph = DrawCloseGlyph();
    return glyph;
}

// A raised grey box with a black cross, as small title-bar buttons look.
QImage CPageFrame::DrawCloseGlyph() {
    constexpr int w = CPageGeometry::CloseGlyphWidth;
    constexpr int h = CPageGeometry::CloseGlyphHeight;
    QImage glyph(w, h, QImage::Format_ARGB32_Premultiplied);
    // The light grey face, with white top and left edges and dark and mid grey bottom and right
    // edges, gives the raised look.
    glyph.fill(QColor(212, 208, 200));
    QPainter painter(&glyph);
    painter.fillRect(0, 0, w, 1, Qt::white);
    painter.fillRect(0, 0, 1, h, Qt::white);
    painter.fillRect(0, h - 1, w, 1, QColor(64, 64, 64));
    painter.fillRect(w - 1, 0, 1, h, QColor(64, 64, 64));
    painter.fillRect(1, h - 2, w - 2, 1, QColor(128, 128, 128));
    painter.fillRect(w - 2, 1, 1, h - 2, QColor(128, 128, 128));
    // The cross: two pixels thick, within the middle of the face.
    for (int i = 0; i < 7; ++i) {
        // Each row i sets two pixels of a falling diagonal from (4, 3) and two of a rising one
        // from (10, 3); at i = 3 both cover x 7..8 and cross.
        painter.fillRect(4 + i, 3 + i, 2, 1, Qt::black);
        painter.fillRect(10 - i, 3 + i, 2, 1, Qt::black);
    }
    return glyph;
}

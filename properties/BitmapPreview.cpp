/*
 * Renders a picture into a framed box. The backdrop and a one-pixel outline are drawn first. The
 * picture is then drawn centred in the area inside the frame, at its own size or scaled down to
 * fit. When a transparent colour is given, its pixels are first replaced by a chequer.
 */
#include "BitmapPreview.h"

#include "IconPalette.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int Frame = 1;
constexpr int ChequerSide = 4;

QRgb ChequerAt(int x, int y) {
    // Squares of four pixels alternate: pixel (5, 2) lies in square (1, 0), sum 1, so it is dark;
    // pixel (5, 5) lies in square (1, 1), sum 2, so it is light.
    const bool dark = ((x / ChequerSide) + (y / ChequerSide)) % 2;
    return dark ? qRgb(0xC8, 0xC8, 0xD0) : qRgb(0xF4, 0xF4, 0xF8);
}

} // namespace

bool CBitmapPreview::FitsAtOneToOne(const QImage& picture, const QSize& box) {
    // For a 50 x 40 box the inside is 48 x 38, so a 48 x 38 picture is shown 1:1 and a 49 x 38 one
    // is scaled.
    const QSize inside = box - QSize(2 * Frame, 2 * Frame);
    return picture.width() <= inside.width() && picture.height() <= inside.height();
}

QPixmap CBitmapPreview::Render(const QImage& picture, const QSize& box,
                               std::optional<QRgb> transparent) {
    // A backdrop no grey picture shares at its edge, so the picture's extent shows.
    QPixmap pixmap(box);
    pixmap.fill(CIconPalette::Mid());
    QPainter painter(&pixmap);
    painter.setPen(CIconPalette::Outline());
    painter.drawRect(0, 0, box.width() - 1, box.height() - 1);
    if (picture.isNull())
        return pixmap;
    const QImage shown = transparent ? WithChequer(picture, *transparent) : picture;
    const QRect inside(Frame, Frame, box.width() - 2 * Frame, box.height() - 2 * Frame);
    QSize size = picture.size();
    if (!FitsAtOneToOne(picture, box))
        size.scale(inside.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(inside.center());
    // Smoothing is only turned on when the picture is scaled, so a 1:1 picture keeps its exact
    // pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, size != picture.size());
    painter.drawImage(target, shown);
    return pixmap;
}

QImage CBitmapPreview::WithChequer(const QImage& picture, QRgb transparent) {
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (transparent & 0xFFFFFF))
                line[x] = ChequerAt(x, y);
    }
    return image;
}

#pragma once

#include <QPixmap>
#include <optional>

class QImage;

// Draws a picture into a preview box as the editor shows pictures: at 1:1 when it fits, else
// reduced to fit keeping its proportions, centred on a backdrop inside a frame. Pixels
// of the transparent colour show a chequer pattern, so the user sees what the remote leaves
// unpainted.
class CBitmapPreview {
public:
    static QPixmap Render(const QImage& picture, const QSize& box,
                          std::optional<QRgb> transparent = std::nullopt);
    // Whether the picture is shown at its own size in the box.
    static bool FitsAtOneToOne(const QImage& picture, const QSize& box);

private:
    static QImage WithChequer(const QImage& picture, QRgb transparent);
};

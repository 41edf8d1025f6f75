/*
 * Turns a CCF icon's grey levels into an RGB image and saves it as a BMP file through Qt's image
 * writer.
 */
#include "CcfIconImage.h"

#include <QImageWriter>

QImage CCcfIconImage::ToImage(const CCcfContent::Icon& icon) {
    QImage image(icon.width, icon.height, QImage::Format_RGB888);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            // Pixels are read row by row at y x width + x. Level n becomes n x 17 in all three
            // colours, so level 15 gives 255.
            const int value = icon.levels[static_cast<std::size_t>(y * icon.width + x)] * 17;
            image.setPixel(x, y, qRgb(value, value, value));
        }
    }
    return image;
}

bool CCcfIconImage::Save(const CCcfContent::Icon& icon, const std::string& path) {
    QImageWriter writer(QString::fromStdString(path), "bmp");
    return writer.write(ToImage(icon));
}

/*
 * Formats the small values of the configuration JSON: points, dimensions, colours, extended data,
 * and each bitmap's table key and encoded contents. Every function is static and works from its
 * argument alone.
 */
#include "ConfigurationJson.h"

#include "CeBitmap.h"
#include "ExtendedData.h"

#include <QBuffer>
#include <QImageWriter>

QJsonObject CConfigurationJson::Point(const CPoint& point) {
    return {{"x", point.x}, {"y", point.y}};
}

QJsonObject CConfigurationJson::Dimension(const CDimension& dimension) {
    return {{"height", dimension.GetHeight()}, {"width", dimension.GetWidth()}};
}

QString CConfigurationJson::Color(ColorRef color) {
    // Each channel is padded to two digits: red 10, green 0 and blue 255 give "#0a00ff".
    return QString("#%1%2%3")
        .arg(RedOf(color), 2, 16, QLatin1Char('0'))
        .arg(GreenOf(color), 2, 16, QLatin1Char('0'))
        .arg(BlueOf(color), 2, 16, QLatin1Char('0'));
}

QJsonObject CConfigurationJson::ExtendedData(const CExtendedData& data) {
    return {{"channel", data.GetChannelId().GetChannelID()},
            {"extender", data.GetExtenderId().GetExtenderID()}};
}

QString CConfigurationJson::BitmapKey(const CCeBitmap& bitmap) {
    const CDimension size = bitmap.GetDimension();
    // The checksum is padded to eight hexadecimal digits: checksum 0x1f, width 32 and height 16
    // give "0000001f-32x16".
    return QString("%1-%2x%3")
        .arg(bitmap.GetChecksum(), 8, 16, QLatin1Char('0'))
        .arg(size.GetWidth())
        .arg(size.GetHeight());
}

QString CConfigurationJson::BitmapData(const CCeBitmap& bitmap) {
    const QImage* image = bitmap.GetBitmap();
    // A bitmap with no image, or one the BMP writer fails to encode, gives an empty string.
    if (!image)
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(*image))
        return {};
    return QString::fromLatin1(buffer.data().toBase64());
}

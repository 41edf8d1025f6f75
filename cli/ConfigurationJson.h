#pragma once

#include "Color.h"
#include "Dimension.h"
#include "PageLimits.h"
#include "Point.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <cstdint>

class CCeBitmap;
class CExtendedData;

// What the configuration JSON of `tessaro-cli dump` and `build` shares: its format version,
// the limits a JSON must keep, and the shapes of the small values.
class CConfigurationJson {
public:
    static constexpr int FormatVersion = 1;

    // Limits that keep a hostile or mistaken JSON from costing unbounded time and memory. Each
    // is far above what the remote can hold.
    static constexpr qint64 MaxFileBytes = 256ll * 1024 * 1024;
    static constexpr int MaxDevices = 1000;
    static constexpr int MaxPagesPerDevice = 1000;
    static constexpr int MaxWidgetsPerPage = CPageLimits::MaxWidgetsPerPage;
    static constexpr int MaxKeysPerDevice = 64;
    static constexpr int MaxActions = 250;
    static constexpr int MaxBitmaps = 100000;
    static constexpr int MaxBitmapBytes = 64 * 1024 * 1024;
    static constexpr int MaxCodeBytes = 4096;
    static constexpr int MaxTextBytes = 4096;
    static constexpr int MaxVersionStringBytes = 65536;
    static constexpr std::int32_t MaxCoordinate = 32767;
    // A delay is kept in seconds as a float: whole milliseconds up to this survive being
    // written and read back exactly.
    static constexpr std::int32_t MaxDelayMilliseconds = 32000;
    static constexpr std::int32_t MaxBeepTenths = 10000;
    static constexpr std::int32_t MaxBeepFrequency = 100000;
    static constexpr std::int32_t MaxBeepVolume = 255;
    // The widget's transparent colour index names one of the 16 grey levels.
    static constexpr std::int32_t MaxTransparentColorIndex = 15;

    static QJsonObject Point(const CPoint& point);
    static QJsonObject Dimension(const CDimension& dimension);
    // "#rrggbb" in lower-case hexadecimal.
    static QString Color(ColorRef color);
    static QJsonObject ExtendedData(const CExtendedData& data);

    // The name of a picture in the "bitmaps" table: its checksum as eight hexadecimal digits
    // and its size, "0badf00d-32x16". The checksum alone cannot tell a one-pixel line across
    // from the same line down.
    static QString BitmapKey(const CCeBitmap& bitmap);
    // The picture as a 24-bit Windows bitmap file, base64-encoded.
    static QString BitmapData(const CCeBitmap& bitmap);
};

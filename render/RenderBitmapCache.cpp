/*
 * Converts each pool picture once per transparent colour and keeps the results in a map. When the
 * map reaches its cap, the whole map is dropped.
 */
#include "RenderBitmapCache.h"

namespace {

constexpr std::int64_t Opaque = -1;

} // namespace

// The colour's alpha is replaced with full alpha, so colours that differ only in alpha share an
// entry; Opaque can never equal such a value. A returned reference lasts only until a later Get
// starts the cache over.
const QImage& CRenderBitmapCache::Get(const QImage& picture, std::optional<QRgb> transparent) {
    const Key key{picture.cacheKey(),
                  transparent ? std::int64_t(qRgb(qRed(*transparent), qGreen(*transparent),
                                                  qBlue(*transparent)))
                              : Opaque};
    const auto found = m_entries.find(key);
    if (found != m_entries.end())
        return found->second;
    if (m_entries.size() >= MaxEntries)
        m_entries.clear();
    return m_entries.emplace(key, Convert(picture, transparent)).first->second;
}

QImage CRenderBitmapCache::Convert(const QImage& picture, std::optional<QRgb> transparent) {
    // An opaque picture is copied, not blended: the painter takes the faster road for it.
    if (!transparent)
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage converted = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // After conversion, an opaque pixel of the colour holds its channels at full alpha, so only
    // those pixels match; partly transparent pixels stay as they are.
    const QRgb key = *transparent | 0xFF000000u;
    for (int y = 0; y < converted.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(converted.scanLine(y));
        for (int x = 0; x < converted.width(); ++x) {
            if (row[x] == key)
                row[x] = 0;
        }
    }
    return converted;
}

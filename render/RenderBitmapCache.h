#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

// Pictures of the bitmap pool in the form painting wants: opaque 32-bit RGB, or with a
// transparent colour premultiplied ARGB with that colour's pixels fully transparent. Each form is
// made once and kept while the pool's image stays the same (an image's cache key changes whenever
// its pixels do).
class CRenderBitmapCache {
public:
    // Beyond this many forms the cache starts over, so a long session does not grow it
    // without end.
    static constexpr std::size_t MaxEntries = 4096;

    // The picture ready to paint; transparent is the colour whose pixels are left out, or
    // none.
    const QImage& Get(const QImage& picture, std::optional<QRgb> transparent);
    void Clear() { m_entries.clear(); }

private:
    using Key = std::pair<qint64, std::int64_t>;
    static QImage Convert(const QImage& picture, std::optional<QRgb> transparent);

    std::map<Key, QImage> m_entries;
};

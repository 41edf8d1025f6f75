/*
 * Keeps composed widget images under their keys and counts their bytes. It starts over before an
 * image would push the total past MaxBytes.
 */
#include "WidgetImageCache.h"

const QImage& CWidgetImageCache::Get(const Key& key, const std::function<QImage()>& make) {
    const auto found = m_images.find(key);
    if (found != m_images.end())
        return found->second;
    QImage image = make();
    if (m_bytes + image.sizeInBytes() > MaxBytes)
        Clear();
    m_bytes += image.sizeInBytes();
    return m_images.emplace(key, std::move(image)).first->second;
}

void CWidgetImageCache::Clear() {
    m_images.clear();
    m_bytes = 0;
}

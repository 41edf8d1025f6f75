#pragma once

#include "Color.h"

#include <QImage>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

// Widgets painted once: the visible part of a widget's look (picture or colour, label) as an
// image, kept under everything that decides its pixels, so that painting a page again copies
// each unchanged widget instead of scaling its picture and drawing its label anew.
class CWidgetImageCache {
public:
    // What decides a widget image's pixels.
    struct Key {
        qint64 picture = 0;            // the picture's cache key; 0 without one
        std::int64_t transparent = -1; // the transparent colour, or -1
        bool missing = false;          // a picture the pool does not hold
        ColorRef fill = 0;
        ColorRef text = 0;
        std::string label;
        int fontPixels = 0; // 0: no label
        double zoom = 1.0;
        int width = 0; // the widget's rectangle
        int height = 0;
        int partLeft = 0; // the part painted, within the rectangle
        int partTop = 0;
        int partWidth = 0;
        int partHeight = 0;
        auto operator<=>(const Key&) const = default;
    };

    // Beyond this many bytes of images the cache starts over.
    static constexpr qint64 MaxBytes = qint64(64) << 20;

    // The image for the key, made by make when the cache lacks it.
    const QImage& Get(const Key& key, const std::function<QImage()>& make);
    void Clear();

private:
    std::map<Key, QImage> m_images;
    qint64 m_bytes = 0;
};

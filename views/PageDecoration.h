#pragma once

#include "Rect.h"

// The decoration around a page's drawing area on the canvas: the caption bar above it with
// its close box, and the area its cached image covers. Rectangles have exclusive right and
// bottom edges.
class CPageDecoration {
public:
    // The close glyph's own size at zoom 1 before its scaling rule; the box drawn is
    // trunc((width - 2) x zoom) wide and trunc(height x zoom) high.
    static constexpr int CloseGlyphWidth = 14;
    static constexpr int CloseGlyphHeight = 12;

    // From (left - 1, top - height) to (right + 1, top).
    static CRect CaptionRect(const CRect& screen, int captionHeight);
    // Flush with the caption's right end and centred in it vertically.
    static CRect CloseRect(const CRect& screen, int captionHeight, float zoom);
    // The caption and the area widened by the one-pixel outline left, right and below.
    static CRect ImageRect(const CRect& screen, int captionHeight);
    static bool Contains(const CRect& rect, int x, int y) {
        return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
    }
};

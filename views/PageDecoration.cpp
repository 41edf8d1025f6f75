#include "PageDecoration.h"

#include "CanvasZoom.h"

CRect CPageDecoration::CaptionRect(const CRect& screen, int captionHeight) {
    return {screen.left - 1, screen.top - captionHeight, screen.right + 1, screen.top};
}

CRect CPageDecoration::CloseRect(const CRect& screen, int captionHeight, float zoom) {
    const int height = CCanvasZoom::Truncate(CloseGlyphHeight * double(zoom));
    const int width = CCanvasZoom::Truncate((CloseGlyphWidth - 2) * double(zoom));
    const int bottom = screen.top - (captionHeight - height) / 2;
    return {screen.right - width, bottom - height, screen.right, bottom};
}

CRect CPageDecoration::ImageRect(const CRect& screen, int captionHeight) {
    return {screen.left - 1, screen.top - captionHeight, screen.right + 1, screen.bottom + 1};
}

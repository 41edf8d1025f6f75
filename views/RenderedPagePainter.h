#pragma once

#include "PagePainter.h"
#include "PageRenderer.h"

class CDocBase;

// The canvas's pages painted by the rendering library, as the command-line tool, the emulator
// and the gallery paint them: caption, close box, widgets, selection marks, border and grid.
class CRenderedPagePainter : public CPagePainter {
public:
    explicit CRenderedPagePainter(const CDocBase& document) : m_renderer(document) {}

    void Paint(QPainter& painter, const CFolderPage& page,
               const CPagePaintOptions& options) const override;

    // The library's options for the canvas's.
    static CRenderOptions ToRenderOptions(const CPagePaintOptions& options);

private:
    // Painting fills the renderer's caches of pictures and labels.
    mutable CPageRenderer m_renderer;
};

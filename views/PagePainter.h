#pragma once

#include "CanvasSettings.h"

#include <QColor>
#include <unordered_set>

class CFolder;
class CFolderPage;
class CWidget;
class QPainter;

// How the canvas asks for a page to be painted into its cached image.
struct CPagePaintOptions {
    float zoom = 1.0f;
    // The current page's caption is drawn active.
    bool current = false;
    // While widgets are dragged their selection marks are left out.
    bool dragging = false;
    // Widgets being moved by a drag: drawn as nothing until the drop.
    std::unordered_set<const CWidget*> hidden;
    CCanvasSettings settings;
    // The device of the current page: the system page's firm key label buttons show its labels.
    const CFolder* firmKeyDevice = nullptr;
    // The captions' colours, from the canvas's palette, which follows the desktop's: the
    // current page's in the selection colour, the others' in the shadow grey, which stands
    // out from the canvas around the pages.
    QColor activeCaption{51, 94, 168};
    QColor inactiveCaption{128, 128, 128};
    QColor captionText{255, 255, 255};
};

// Paints one open page for the canvas. The canvas caches what it paints and asks again only
// after the page changed, so painting may take its time.
//
// Coordinates: the painter's origin is the top-left corner of the page's drawing area. The
// caption bar lies above it and the black outline left, right and below it, where the page's
// render geometry (CPageGeometry) puts them; the canvas's hit tests use the same geometry.
class CPagePainter {
public:
    virtual ~CPagePainter() = default;

    // The caption with the page's name and close box, the outline, the white area, the
    // widgets in their released state, selection marks, border and grid.
    virtual void Paint(QPainter& painter, const CFolderPage& page,
                       const CPagePaintOptions& options) const = 0;
};

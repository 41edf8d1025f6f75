#pragma once

#include "PageGeometry.h"

#include <array>

// The zoom steps of the page canvas and the sizes that follow from the zoom: every open page
// of a configuration is shown at one factor, 0.5, 1, 2, 3 or 4.
class CCanvasZoom {
public:
    static constexpr float Minimum = 0.5f;
    static constexpr float Maximum = 4.0f;
    static constexpr std::array<float, 5> Steps{0.5f, 1.0f, 2.0f, 3.0f, 4.0f};
    // The caption bar of a page at zoom 1, as the renderer draws it.
    static constexpr int CaptionHeightAtOne = CPageGeometry::CaptionHeightAtOne;

    // Truncation towards zero, the rounding of every zoomed size.
    static int Truncate(double value) { return static_cast<int>(value); }

    static bool IsInRange(float zoom) { return zoom >= Minimum && zoom <= Maximum; }
    // The next step up: 0.5 to 1, otherwise one more, never beyond 4.
    static float ZoomIn(float zoom);
    // The next step down: 1 to 0.5, otherwise one less, never below 0.5.
    static float ZoomOut(float zoom);
    static bool CanZoomIn(float zoom) { return zoom < Maximum; }
    static bool CanZoomOut(float zoom) { return zoom > Minimum; }
    // The check mark of a direct zoom command.
    static bool IsChecked(float zoom, float command) { return zoom == command; }

    // trunc(16 x zoom).
    static int CaptionHeight(float zoom) { return Truncate(CaptionHeightAtOne * double(zoom)); }
    // How much further the caption reaches above the page than at zoom 1:
    // trunc((zoom - 1) x -16), negative when it is taller.
    static int CaptionShift(float zoom) {
        return Truncate((double(zoom) - 1.0) * -CaptionHeightAtOne);
    }
    // The gap between the top margin and the first row's pages: room for the caption
    // (10 at zoom 1, 2 at 0.5, 26 at 2, 42 at 3, 58 at 4).
    static int RowOffset(float zoom) { return 10 - CaptionShift(zoom); }
};

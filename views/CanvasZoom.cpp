/*
 * Zoom moves by whole factors above 1, with 0.5 as the one step below it. For example, 1.5 zooms
 * in to 2.5 and out to 1.
 */
#include "CanvasZoom.h"

#include <algorithm>

float CCanvasZoom::ZoomIn(float zoom) {
    if (zoom < 1.0f)
        return 1.0f;
    return std::min(zoom + 1.0f, Maximum);
}

float CCanvasZoom::ZoomOut(float zoom) {
    if (zoom <= 1.0f)
        return Minimum;
    return std::max(zoom - 1.0f, 1.0f);
}

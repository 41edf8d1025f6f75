#pragma once

#include "Dimension.h"
#include "Point.h"

// Conversions between model pixels (the remote's own, what files hold) and display pixels
// (model times the document's zoom factor). Results are truncated toward zero, each
// coordinate on its own; a factor of exactly 0 counts as 1.
class CZoomGeometry {
public:
    static float EffectiveFactor(float zoom) { return zoom == 0.0f ? 1.0f : zoom; }

    static std::int32_t ToDisplay(std::int32_t model, float zoom);
    static std::int32_t ToModel(std::int32_t display, float zoom);
    static CDimension ToDisplay(const CDimension& model, float zoom);
    static CDimension ToModel(const CDimension& display, float zoom);
    static CPoint ToDisplay(const CPoint& model, float zoom);
    static CPoint ToModel(const CPoint& display, float zoom);
};

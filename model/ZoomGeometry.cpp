/*
 * Converts between model and display coordinates by multiplying or dividing by the effective zoom
 * factor in float, then truncating through a saturating helper.
 */
#include "ZoomGeometry.h"

#include <cmath>
#include <limits>

namespace {

// Truncates toward zero; values a hostile file could push past the integer range saturate
// instead of overflowing.
std::int32_t Truncate(float value) {
    constexpr float upper = 2147483520.0f; // largest float below 2^31
    // NaN has no integer value, so it becomes 0.
    if (std::isnan(value))
        return 0;
    if (value >= upper)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -upper)
        return std::numeric_limits<std::int32_t>::min();
    // Within range the cast truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<std::int32_t>(value);
}

} // namespace

std::int32_t CZoomGeometry::ToDisplay(std::int32_t model, float zoom) {
    // Model 100 at zoom 1.5 gives 150; at zoom 0 it stays 100.
    return Truncate(static_cast<float>(model) * EffectiveFactor(zoom));
}

std::int32_t CZoomGeometry::ToModel(std::int32_t display, float zoom) {
    // Display 151 at zoom 1.5 gives 100.67, which truncates to 100.
    return Truncate(static_cast<float>(display) / EffectiveFactor(zoom));
}

CDimension CZoomGeometry::ToDisplay(const CDimension& model, float zoom) {
    return {ToDisplay(model.GetHeight(), zoom), ToDisplay(model.GetWidth(), zoom)};
}

CDimension CZoomGeometry::ToModel(const CDimension& display, float zoom) {
    return {ToModel(display.GetHeight(), zoom), ToModel(display.GetWidth(), zoom)};
}

CPoint CZoomGeometry::ToDisplay(const CPoint& model, float zoom) {
    return {ToDisplay(model.x, zoom), ToDisplay(model.y, zoom)};
}

CPoint CZoomGeometry::ToModel(const CPoint& display, float zoom) {
    return {ToModel(display.x, zoom), ToModel(display.y, zoom)};
}

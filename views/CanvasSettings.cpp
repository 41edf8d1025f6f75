/*
 * Builds the canvas settings from stored values. A flag is on only when its value is exactly 1,
 * and the margin and grid counts are clamped to no less than 0. A null registry yields the
 * defaults.
 */
#include "CanvasSettings.h"

#include "Registry.h"

#include <algorithm>

CCanvasSettings CCanvasSettings::Read(const CRegistry* registry) {
    CCanvasSettings settings;
    if (!registry)
        return settings;
    settings.showBorder = registry->GetRegistryValue("Show Border") == 1;
    // A negative stored margin reads as 0; the grid counts below are clamped the same way.
    settings.borderMargin = std::max(0, registry->GetRegistryValue("Border Margin"));
    settings.showGrid = registry->GetRegistryValue("Show Grid") == 1;
    settings.gridOnTop = registry->GetRegistryValue("Grid on top") == 1;
    settings.gridColumns = std::max(0, registry->GetRegistryValue("Grid Columns"));
    settings.gridRows = std::max(0, registry->GetRegistryValue("Grid Rows"));
    settings.gridSnap = registry->GetRegistryValue("Grid Snap") == 1;
    return settings;
}

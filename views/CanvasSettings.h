#pragma once

class CRegistry;

// The application's settings of the page canvas, read from the settings store: the page
// border, the grid and snapping. A missing store reads as all off.
struct CCanvasSettings {
    bool showBorder = false;
    int borderMargin = 0;
    bool showGrid = false;
    bool gridOnTop = false;
    int gridColumns = 0;
    int gridRows = 0;
    bool gridSnap = false;

    static CCanvasSettings Read(const CRegistry* registry);

    bool operator==(const CCanvasSettings&) const = default;
};

#include "PageGrid.h"

#include "CanvasZoom.h"

#include <algorithm>
#include <cstdlib>

CRect CPageGrid::BorderRect(const CRect& screen, int margin, float zoom) {
    const int inset = CCanvasZoom::Truncate(margin * double(zoom));
    return {screen.left + inset, screen.top + inset, screen.right - inset, screen.bottom - inset};
}

CRect CPageGrid::GridRect(const CRect& screen, const CCanvasSettings& settings, float zoom) {
    return settings.showBorder ? BorderRect(screen, settings.borderMargin, zoom) : screen;
}

std::vector<CPoint> CPageGrid::Points(const CRect& rect, int columns, int rows) {
    std::vector<CPoint> points;
    if (rect.IsEmpty() || columns <= 0 || rows <= 0)
        return points;
    columns = std::min(columns, rect.Width());
    rows = std::min(rows, rect.Height());
    const float columnStep = float(rect.Width()) / float(columns + 1);
    const float rowStep = float(rect.Height()) / float(rows + 1);
    points.reserve(std::size_t(columns) * std::size_t(rows));
    for (int i = 1; i <= columns; ++i) {
        const int x = CCanvasZoom::Truncate(float(i) * columnStep + float(rect.left));
        for (int j = 1; j <= rows; ++j)
            points.push_back({x, CCanvasZoom::Truncate(float(j) * rowStep + float(rect.top))});
    }
    return points;
}

CPoint CPageGrid::Snap(const std::vector<CPoint>& points, const CPoint& point) {
    if (points.empty())
        return point;
    CPoint best = points.front();
    int bestDx = std::abs(best.x - point.x);
    int bestDy = std::abs(best.y - point.y);
    for (std::size_t p = 1; p < points.size(); ++p) {
        const int dx = std::abs(points[p].x - point.x);
        const int dy = std::abs(points[p].y - point.y);
        if (dx <= bestDx && dy <= bestDy) {
            best = points[p];
            bestDx = dx;
            bestDy = dy;
        }
    }
    return best;
}

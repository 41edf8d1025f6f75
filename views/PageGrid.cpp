/*
 * Snaps with one linear pass, so the order of the grid points decides between candidates that
 * neither beats.
 */
#include "PageGrid.h"

#include <cstdlib>

CPoint CPageGrid::Snap(const std::vector<CPoint>& points, const CPoint& point) {
    if (points.empty())
        return point;
    CPoint best = points.front();
    int bestDx = std::abs(best.x - point.x);
    int bestDy = std::abs(best.y - point.y);
    for (std::size_t p = 1; p < points.size(); ++p) {
        const int dx = std::abs(points[p].x - point.x);
        const int dy = std::abs(points[p].y - point.y);
        // With target (10,10) and best (12,20), the point (15,12) loses: it is nearer in y but
        // farther in x.
        if (dx <= bestDx && dy <= bestDy) {
            best = points[p];
            bestDx = dx;
            bestDy = dy;
        }
    }
    return best;
}

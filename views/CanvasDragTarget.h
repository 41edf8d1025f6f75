#pragma once

#include "DropRules.h"
#include "Point.h"
#include "Rect.h"

#include <QPoint>
#include <Qt>
#include <vector>

class CCanvasDragData;
class CFolderPage;
class CScrollViewBase;
class QPainter;

// The part of a canvas that widgets are dragged over: it places the dragged outlines at the
// cursor (snapped to the grid of the page that holds them when snapping is on), decides with
// the drop rules whether and where a drop may happen, draws the outlines, and on the drop
// answers where the objects go. Each move repaints only the outlines' old and new places.
class CCanvasDragTarget {
public:
    // Where a drop puts the dragged objects.
    struct Drop {
        CFolderPage* page = nullptr;
        // The outline's top-left corner on the page in model pixels.
        CPoint position;
        bool copy = false;
        // Alt held: no question about links leaving the configuration.
        bool withoutQuestion = false;
    };

    explicit CCanvasDragTarget(CScrollViewBase& canvas) : m_canvas(canvas) {}

    // The cursor moved to a window point with the drag: answers the drop effect (none, copy
    // or move).
    Qt::DropAction Over(const CCanvasDragData& data, const QPoint& window,
                        Qt::KeyboardModifiers modifiers);
    // The drag left the canvas: the last outline is erased.
    void Leave();
    // The drag ends here: the target and position of the last outline drawn, or a drop with
    // no page when it is refused. The outline is erased.
    Drop Finish(const CCanvasDragData& data, Qt::KeyboardModifiers modifiers);

    bool IsActive() const { return !m_outlines.empty(); }
    // The union of the outlines drawn last, in canvas pixels.
    const CRect& GetOutline() const { return m_union; }
    const std::vector<CRect>& GetOutlines() const { return m_outlines; }
    bool IsAllowed() const { return m_verdict.allowed; }

    void Paint(QPainter& painter) const;

    // The open pages as the drop rules see them.
    static std::vector<CDropRules::Page> RulePages(const CScrollViewBase& canvas);
    // The drag as the drop rules see it.
    static CDropRules::Source RuleSource(const CCanvasDragData& data, bool copy);
    static bool IsCopy(Qt::KeyboardModifiers modifiers);

private:
    // The cursor in canvas pixels, snapped when snapping is on and a page holds the outline.
    CPoint Cursor(const CCanvasDragData& data, const QPoint& window, const CPoint& hotSpot,
                  const std::vector<CDropRules::Page>& pages) const;
    void Erase();

    CScrollViewBase& m_canvas;
    std::vector<CRect> m_outlines;
    CRect m_union;
    CDropRules::Verdict m_verdict;
    std::vector<CDropRules::Page> m_pages;
};

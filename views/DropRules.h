#pragma once

#include "Dimension.h"
#include "PageLimits.h"
#include "Point.h"
#include "Rect.h"

#include <vector>

class CDocBase;
class CFolderPage;

// The rules of dragging widgets over the canvas, free of any window: where the dragged
// outline stands, which open page it falls on, whether a drop there is allowed, where a
// widget may stand and where a drop puts it in model pixels. The canvas feeds them the open
// pages of the window the drag is over; tests call them directly.
class CDropRules {
public:
    // An open page as the rules see it, in canvas pixels.
    struct Page {
        const CFolderPage* page = nullptr;
        const CDocBase* document = nullptr;
        CRect screen;
        float zoom = 1.0f;
        bool system = false;
        int widgets = 0;
        int maxWidgets = CPageLimits::MaxWidgetsPerPage;
    };
    // What is being dragged, and from where.
    struct Source {
        const CFolderPage* page = nullptr;
        const CDocBase* document = nullptr;
        float zoom = 1.0f;
        bool systemPage = false;
        // A system item (a widget of the system page the remote needs there) is among the
        // dragged objects.
        bool systemObject = false;
        bool copy = false;
    };
    struct Verdict {
        bool allowed = false;
        // Index of the target in the page list, -1 when none.
        int target = -1;
    };

    // The offset of the cursor from the dragged rectangle's top-left corner: where the
    // cursor took it, or its centre while snapping is on.
    static CPoint HotSpot(const CRect& dragged, const CPoint& cursor, bool snapping);
    static CRect DraggedRect(const CPoint& cursor, const CPoint& hotSpot, const CDimension& size);

    // The first page in list order whose rectangle intersects the dragged one; -1 when none.
    static int FindTarget(const std::vector<Page>& pages, const CRect& dragged);
    // The first page whose rectangle holds the whole dragged rectangle, edges included (the
    // page whose grid snaps the drag); -1 when none.
    static int FindContainingPage(const std::vector<Page>& pages, const CRect& dragged);

    // A system item may not leave the system page, nor go to another document's system page;
    // documents of different zoom do not exchange widgets; a full page takes nothing from
    // another page and no copy.
    static Verdict IsDropAllowed(const Source& source, const std::vector<Page>& pages,
                                 const CRect& dragged);

    // A widget may stick out of its page but not lie wholly outside it (CPositionRule).
    static bool IsPositionAllowed(const CRect& widget, const CRect& page);

    // The model position of a drop: the outline's top-left corner relative to the page,
    // divided by the zoom.
    static CPoint TargetPosition(const CRect& outline, const CRect& page, float zoom);

    static bool Contains(const CRect& outer, const CRect& inner);
};

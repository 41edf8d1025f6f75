/*
 * Works out, on each drag move, where the dragged outlines fall on the canvas and whether they may
 * be dropped there, then paints them. Over takes the open pages as drop-rule pages, places the
 * union at the cursor, and stores the outlines, the union and the verdict. Finish reads only these
 * stored values, so it answers for the last Over call, not for the point of the drop. Erase
 * invalidates the old place before each new one is stored.
 */
#include "CanvasDragTarget.h"

#include "CanvasDragData.h"
#include "DocVorn.h"
#include "FolderPage.h"
#include "PageGrid.h"
#include "ScrollViewBase.h"
#include "ViewPage.h"

#include <QPainter>

std::vector<CDropRules::Page> CCanvasDragTarget::RulePages(const CScrollViewBase& canvas) {
    std::vector<CDropRules::Page> pages;
    // The rule pages keep the canvas's folder order; Cursor relies on this when it maps a holding
    // page's index back through GetFolder.
    for (int p = 0; p < canvas.GetNrOfFolders(); ++p) {
        const CViewPage* view = canvas.GetFolder(p);
        const CFolderPage* page = view->GetFolderPage();
        pages.push_back({page, &canvas.GetDocument(), view->GetScreenRect(), canvas.GetZoom(),
                         view->GetKind() == CViewPage::KindSystem, page->GetNrOfWidgets(),
                         page->GetMaxNrOfWidgets()});
    }
    return pages;
}

CDropRules::Source CCanvasDragTarget::RuleSource(const CCanvasDragData& data, bool copy) {
    CDropRules::Source source;
    source.page = data.GetPage();
    source.document = static_cast<const CDocBase*>(data.GetDocument());
    source.zoom = data.GetZoom();
    source.systemPage = data.IsSystemPage();
    source.systemObject = data.IsSystemObject();
    source.copy = copy;
    return source;
}

bool CCanvasDragTarget::IsCopy(Qt::KeyboardModifiers modifiers) {
    return modifiers.testFlag(Qt::ControlModifier);
}

CPoint CCanvasDragTarget::Cursor(const CCanvasDragData& data, const QPoint& window,
                                 const CPoint& hotSpot,
                                 const std::vector<CDropRules::Page>& pages) const {
    const CPoint cursor = m_canvas.RecalculatePoint(window.x(), window.y());
    const CCanvasSettings& settings = m_canvas.GetSettings();
    // Snapping needs both the snap setting and a visible grid; otherwise the raw cursor is used.
    if (!settings.gridSnap || !settings.showGrid)
        return cursor;
    const int holder = CDropRules::FindContainingPage(
        pages, CDropRules::DraggedRect(cursor, hotSpot, data.GetSize()));
    // An outline that no page holds is not snapped.
    if (holder < 0)
        return cursor;
    return CPageGrid::Snap(m_canvas.GetGridPoints(*m_canvas.GetFolder(holder)), cursor);
}

Qt::DropAction CCanvasDragTarget::Over(const CCanvasDragData& data, const QPoint& window,
                                       Qt::KeyboardModifiers modifiers) {
    const bool copy = IsCopy(modifiers) || data.IsGallery();
    const CCanvasSettings& settings = m_canvas.GetSettings();
    const bool snapping = settings.gridSnap && settings.showGrid;
    const CDimension size = data.GetSize();
    // While snapping, the offset is the union's centre rather than the press point, so the grid
    // point lands under the middle of the outlines; a 100 by 40 union gives (-50,-20).
    const CPoint hotSpot = snapping ? CPoint{-(size.GetWidth() / 2), -(size.GetHeight() / 2)}
                                    : CPoint{-data.GetHotSpot().x, -data.GetHotSpot().y};
    // The pages are taken afresh on each move, and Finish later indexes these same pages with the
    // verdict's target.
    m_pages = RulePages(m_canvas);
    const CPoint cursor = Cursor(data, window, hotSpot, m_pages);
    const CRect dragged = CDropRules::DraggedRect(cursor, hotSpot, size);

    // The old outlines are invalidated before the new ones are stored, so each move repaints both
    // places.
    Erase();
    for (const CRect& outline : data.GetOutlines())
        m_outlines.push_back({outline.left + dragged.left, outline.top + dragged.top,
                              outline.right + dragged.left, outline.bottom + dragged.top});
    m_union = dragged;
    m_verdict = CDropRules::IsDropAllowed(RuleSource(data, copy), m_pages, dragged);
    // Every dragged object must still touch the target page where it lands.
    if (m_verdict.allowed) {
        // The allowed flag stays false as soon as any single outline fails against the target
        // page's rectangle.
        const CRect& page = m_pages[static_cast<std::size_t>(m_verdict.target)].screen;
        for (const CRect& outline : m_outlines)
            m_verdict.allowed = m_verdict.allowed && CDropRules::IsPositionAllowed(outline, page);
    }
    m_canvas.UpdateCanvasRect(
        m_union.United({m_union.left - 1, m_union.top - 1, m_union.right + 1, m_union.bottom + 1}));
    if (!m_verdict.allowed)
        return Qt::IgnoreAction;
    return copy ? Qt::CopyAction : Qt::MoveAction;
}

void CCanvasDragTarget::Erase() {
    if (!m_union.IsEmpty())
        m_canvas.UpdateCanvasRect(
            {m_union.left - 1, m_union.top - 1, m_union.right + 1, m_union.bottom + 1});
    m_outlines.clear();
    m_union = CRect{};
}

void CCanvasDragTarget::Leave() {
    Erase();
    m_verdict = CDropRules::Verdict{};
}

CCanvasDragTarget::Drop CCanvasDragTarget::Finish(const CCanvasDragData& data,
                                                  Qt::KeyboardModifiers modifiers) {
    Drop drop;
    // The verdict and the union are copied first, because Leave resets both.
    const CDropRules::Verdict verdict = m_verdict;
    const CRect outline = m_union;
    Leave();
    // A refused drop, a target index outside the stored pages, or a source document closed since
    // the drag began yields a Drop with no page.
    if (!verdict.allowed || verdict.target < 0 ||
        verdict.target >= static_cast<int>(m_pages.size()) || !data.GetDocument())
        return drop;
    const CDropRules::Page& target = m_pages[static_cast<std::size_t>(verdict.target)];
    drop.page = const_cast<CFolderPage*>(target.page);
    // The position comes from the last union's canvas rectangle, taken relative to the target
    // page's screen rectangle at that page's zoom.
    drop.position = CDropRules::TargetPosition(outline, target.screen, target.zoom);
    drop.copy = IsCopy(modifiers) || data.IsGallery();
    // A gallery drag is always a copy and never asks the question.
    drop.withoutQuestion = modifiers.testFlag(Qt::AltModifier) || data.IsGallery();
    return drop;
}

// Dashed outlines, black on white and white on black alike.
void CCanvasDragTarget::Paint(QPainter& painter) const {
    if (m_outlines.empty())
        return;
    painter.save();
    // A refused drop draws dark gray dashes instead of black ones.
    QPen pen(m_verdict.allowed ? Qt::black : Qt::darkGray);
    pen.setStyle(Qt::DashLine);
    painter.setBrush(Qt::NoBrush);
    for (const CRect& outline : m_outlines) {
        const CRect window = m_canvas.RecalculateRect(outline);
        // Width and height are one less so the one-pixel border stays inside the outline's window
        // rectangle.
        const QRect rect(window.left, window.top, window.Width() - 1, window.Height() - 1);
        // The solid white pass shows through the gaps of the dashed pass drawn over it.
        painter.setPen(QPen(Qt::white));
        painter.drawRect(rect);
        painter.setPen(pen);
        painter.drawRect(rect);
    }
    painter.restore();
}

/*
 * Runs the canvas Layout commands on a fresh CSelectedWidgets read at each call, so a command and
 * its Can check see the same selection. Centring measures the selection's union in display pixels
 * and shifts it in model pixels through CWidgetShift. Restacking takes its new order from
 * CStackingOrder, and grouping and ungrouping change the page's frames. Each change goes through
 * CDocumentEdit::Record, which gets a filler for the undo element and then the change. Grouping
 * and ungrouping finish by reselecting the affected widgets through CWidgetSelector.
 */
#include "WidgetArranger.h"

#include "AppContext.h"
#include "DocVorn.h"
#include "DocumentEdit.h"
#include "FolderPage.h"
#include "PageLimits.h"
#include "SelectedWidgets.h"
#include "UndoRedo.h"
#include "UndoRedoElement.h"
#include "WidgetFrame.h"
#include "WidgetSelector.h"
#include "WidgetShift.h"
#include "ZoomGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Undo element kinds for ungrouping and grouping, passed to Record in the same way as
// CUndoRedo::ZOrderElement.
constexpr int Ungrouped = 401;
constexpr int Grouped = 402;

// Display pixels back to model pixels, to the nearest: at a zoom of 2 or more several
// display positions share one model position, and the nearest keeps a centred widget where
// the zoom-1 centring puts it.
std::int32_t NearestModel(std::int32_t display, float zoom) {
    // lround rounds halves away from zero. So display 205 at an effective factor of 2 gives model
    // 103, not 102.
    return static_cast<std::int32_t>(std::lround(display / CZoomGeometry::EffectiveFactor(zoom)));
}

// The page's zoomed extent along one axis.
std::int32_t PageExtent(const CFolderPage& page, bool vertically, float zoom) {
    const CDimension size = page.GetDimension(true);
    const std::int32_t extent = vertically ? size.GetHeight() : size.GetWidth();
    // A negative extent marks a page without its own size. For such a page the remote screen's
    // size, converted to display pixels, is used.
    if (extent >= 0)
        return extent;
    // A page whose size was never set is the remote's screen.
    return CZoomGeometry::ToDisplay(
        vertically ? CPageLimits::ScreenHeight : CPageLimits::ScreenWidth, zoom);
}

} // namespace

// ---- Centring ----

bool CWidgetArranger::CanCenter() const {
    return !CSelectedWidgets(m_document).IsEmpty();
}

bool CWidgetArranger::CenterVertically() {
    m_document.Trace("CWidgetArranger::CenterVertically");
    return Center(true);
}

bool CWidgetArranger::CenterHorizontally() {
    m_document.Trace("CWidgetArranger::CenterHorizontally");
    return Center(false);
}

bool CWidgetArranger::Center(bool vertically) {
    const CSelectedWidgets selection(m_document);
    if (selection.IsEmpty())
        return false;
    const std::vector<CWidget*>& widgets = selection.GetWidgets();
    // The selection's zoomed extent along the axis: the union of the display rectangles.
    std::int32_t low = 0;
    std::int32_t high = 0;
    for (std::size_t w = 0; w < widgets.size(); ++w) {
        const CRect rect = widgets[w]->GetDisplayRect();
        const std::int32_t from = vertically ? rect.top : rect.left;
        const std::int32_t to = vertically ? rect.bottom : rect.right;
        low = w == 0 ? from : std::min(low, from);
        high = w == 0 ? to : std::max(high, to);
    }
    const float zoom = m_document.GetZoomFactor();
    // For example, page height 480 with display tops 100 and 130 and bottoms 160 and 171: the
    // extent is 71, and start is 240 - 35 = 205, both halves truncated.
    const std::int32_t start =
        PageExtent(*selection.GetPage(), vertically, zoom) / 2 - (high - low) / 2;
    // The model offset that takes the selection's model edge to the centred place.
    const CPoint topLeft = CWidgetShift::TopLeftOf(widgets);
    // The offset is worked out in model pixels from the selection's model top-left, so the widgets
    // keep their places relative to each other. At an effective factor of 1 and a model top of
    // 100, the offset is 105.
    const std::int32_t offset = NearestModel(start, zoom) - (vertically ? topLeft.y : topLeft.x);
    return CWidgetShift::By(m_document, *selection.GetPage(), widgets,
                            vertically ? CPoint{0, offset} : CPoint{offset, 0});
}

// ---- Stacking order ----

bool CWidgetArranger::CanRestack(CStackingOrder::Move move) const {
    const CSelectedWidgets selection(m_document);
    // The enabling check and the command both rebuild the stacking order from the page, so they
    // agree on whether a move is possible.
    return !selection.IsEmpty() && CStackingOrder(*selection.GetPage()).Changes(move);
}

bool CWidgetArranger::CanBringForward() const {
    return CanRestack(CStackingOrder::Move::Forward);
}

bool CWidgetArranger::CanSendBackward() const {
    return CanRestack(CStackingOrder::Move::Backward);
}

bool CWidgetArranger::BringToFront() {
    m_document.Trace("CWidgetArranger::BringToFront");
    return Restack(CStackingOrder::Move::ToFront);
}

bool CWidgetArranger::BringForward() {
    m_document.Trace("CWidgetArranger::BringForward");
    return Restack(CStackingOrder::Move::Forward);
}

bool CWidgetArranger::SendBackward() {
    m_document.Trace("CWidgetArranger::SendBackward");
    return Restack(CStackingOrder::Move::Backward);
}

bool CWidgetArranger::SendToBack() {
    m_document.Trace("CWidgetArranger::SendToBack");
    return Restack(CStackingOrder::Move::ToBack);
}

// The views rebuild the page from the Restacked hint; on the system page that is what
// refreshes the system items there.
bool CWidgetArranger::Restack(CStackingOrder::Move move) {
    const CSelectedWidgets selection(m_document);
    if (selection.IsEmpty())
        return false;
    CFolderPage& page = *selection.GetPage();
    const CStackingOrder order(page);
    // A blocked move, such as Bring Forward when the selected units are already in front, records
    // no undo element.
    if (!order.Changes(move))
        return false;
    const std::vector<CWidget*> after = order.After(move);
    CDocumentEdit(m_document)
        .Record(
            CUndoRedo::ZOrderElement,
            [&](CUndoRedoElement& e) {
                e.SetFolderPage(&page);
                // The element receives the order as it stands before Apply runs; that earlier
                // order is what undo puts back.
                e.SetWidgetOrder(page.GetWidgetSet());
            },
            [&] { CStackingOrder::Apply(page, after); });
    return true;
}

// ---- Grouping ----

std::vector<CWidget*> CWidgetArranger::FreeSelected(const CFolderPage& page) {
    std::vector<CWidget*> members;
    for (CWidget* widget : CSelectedWidgets::Of(page)) {
        // Of returns whole groups for any selected member, and this filter keeps only the widgets
        // standing alone. So an existing group never becomes part of a new one.
        if (widget->IsGrouped() == CWidget::GroupSingle)
            members.push_back(widget);
    }
    return members;
}

bool CWidgetArranger::CanGroup() const {
    const CSelectedWidgets selection(m_document);
    return selection.GetKind() == CCeSelection::Several && TakesGroups(*selection.GetPage()) &&
           FreeSelected(*selection.GetPage()).size() >= 2;
}

bool CWidgetArranger::Group(CWidgetSelector& selector) {
    const bool grouped = Group(selector.GetAnchor());
    // The anchor is cleared only when a group was actually made.
    if (grouped)
        selector.ClearAnchor();
    return grouped;
}

bool CWidgetArranger::Group(CWidget* anchor) {
    m_document.Trace("CWidgetArranger::Group");
    // CanGroup repeats every precondition, so a direct call on an unsuitable selection changes
    // nothing.
    if (!CanGroup())
        return false;
    CFolderPage& page = *CSelectedWidgets(m_document).GetPage();
    const std::vector<CWidget*> members = FreeSelected(page);
    // An anchor that is null or not among the members falls back to the last member in page order.
    if (std::find(members.begin(), members.end(), anchor) == members.end())
        anchor = members.back();
    const int anchorIndex = page.GetWidget(anchor);
    // before counts the members stacked below the anchor. For example, page A B C D E with members
    // B and D and anchor D at index 3: before is 1, the rest is A C E, and inserting at 2 gives A
    // C B D E. The block ends at the anchor's place.
    const auto before = std::count_if(members.begin(), members.end(), [&](CWidget* member) {
        return page.GetWidget(member) < anchorIndex;
    });
    // The others keep their order; the members go in as one block.
    std::vector<CWidget*> order;
    for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
        CWidget* widget = page.GetWidget(w);
        if (std::find(members.begin(), members.end(), widget) == members.end())
            order.push_back(widget);
    }
    order.insert(order.begin() + (anchorIndex - before), members.begin(), members.end());

    // The frame is created before Record so that the filler can hand it to the element before the
    // change adds it to the page.
    auto* frame = new CWidgetFrame;
    frame->SetWidgetType(CWidget::TypeFrame);
    // The element keeps the order before grouping too, so that one undo step puts back both.
    CDocumentEdit(m_document)
        .Record(
            Grouped,
            [&](CUndoRedoElement& e) {
                e.SetFolderPage(&page);
                e.SetWidgetFrame(frame);
                e.SetWidgetOrder(page.GetWidgetSet());
            },
            [&] {
                // The page is reordered first, then the frame is filled and its members marked,
                // then the frame joins the page. Its coordinates are recalculated last, once all
                // members are in.
                CStackingOrder::Apply(page, order);
                for (CWidget* member : members) {
                    frame->AddWidget(member);
                    member->SetGrouped(CWidget::GroupMember);
                }
                page.AddWidgetFrame(frame);
                frame->RecalculateFrameCoord();
            });
    // Selecting exactly the members gives a selection that KindOf reads as the new group.
    CWidgetSelector(m_document).SelectOnly(page, members);
    return true;
}

bool CWidgetArranger::TakesGroups(const CFolderPage& page) {
    return page.GetFolderType() != CFolder::TypeSystemPage2 &&
           page.GetFolderType() != CFolder::TypeSystemPage3;
}

bool CWidgetArranger::CanUngroup() const {
    return CSelectedWidgets(m_document).GetGroup() != nullptr;
}

bool CWidgetArranger::Ungroup() {
    m_document.Trace("CWidgetArranger::Ungroup");
    const CSelectedWidgets selection(m_document);
    CWidgetFrame* frame = selection.GetGroup();
    if (!frame)
        return false;
    CFolderPage& page = *selection.GetPage();
    // edit is kept as a named object because the change itself calls TakeOutFrame on it.
    CDocumentEdit edit(m_document);
    edit.Record(
        Ungrouped,
        [&](CUndoRedoElement& e) {
            e.SetFolderPage(&page);
            e.SetWidgetFrame(frame);
        },
        [&] { edit.TakeOutFrame(page, frame); });
    // selection was read before the change, so its widgets are the former members, now reselected
    // one by one.
    CWidgetSelector(m_document).SelectOnly(page, selection.GetWidgets());
    return true;
}

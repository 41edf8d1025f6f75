/*
 * Records a move of widgets on one page as a single undo step. ElementTypeOf picks the element
 * type from what is moved, and Fill stores the old positions in that element. Apply then sets each
 * widget to its new position through the undo property applier. By and TopLeftOf derive positions
 * for callers that move by an offset or to a point.
 */
#include "WidgetShift.h"

#include "DocumentEdit.h"
#include "FolderPage.h"
#include "SelectedWidgets.h"
#include "UndoPropertyApplier.h"
#include "UndoRedoElement.h"
#include "WidgetFrame.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int ButtonMoved = 107;
constexpr int StatusFieldMoved = 108;
constexpr int PanelMoved = 155;
constexpr int GroupMoved = 405;
constexpr int ObjectsMoved = 407;

std::vector<CPoint> PositionsOf(const std::vector<CWidget*>& widgets) {
    std::vector<CPoint> positions;
    for (const CWidget* widget : widgets)
        positions.push_back(widget->GetPosition());
    return positions;
}

// What the element keeps: the old position of one widget, or of every member (in the
// group's member order) or object.
void Fill(CUndoRedoElement& e, int type, CFolderPage& page, const std::vector<CWidget*>& widgets) {
    e.SetFolderPage(&page);
    CWidget* first = widgets.front();
    switch (type) {
    case ButtonMoved:
        e.SetWidgetButton(dynamic_cast<CWidgetButton*>(first));
        e.SetButtonPosition(first->GetPosition());
        break;
    case PanelMoved:
        e.SetWidgetPanel(dynamic_cast<CWidgetPanel*>(first));
        e.SetPanelPosition(first->GetPosition());
        break;
    case StatusFieldMoved:
        e.SetWidgetStatusField(dynamic_cast<CWidgetStatusField*>(first));
        e.SetStatusFieldPosition(first->GetPosition());
        break;
    case GroupMoved:
        e.SetWidgetFrame(page.FindIndex(first));
        // The positions are taken from the group's whole unit in its own order, not from the
        // widgets passed, so the element holds one position per member whatever order the caller
        // used.
        e.SetObjectPositions(PositionsOf(CSelectedWidgets::UnitOf(page, first)));
        break;
    default:
        // For several objects, each widget is added to the element and its position is kept in the
        // caller's order, the same order Apply uses for the new positions.
        for (CWidget* widget : widgets)
            e.AddContainerWidget(widget);
        e.SetObjectPositions(PositionsOf(widgets));
        break;
    }
}

} // namespace

int CWidgetShift::ElementTypeOf(const CFolderPage& page, const std::vector<CWidget*>& widgets) {
    if (CSelectedWidgets::WholeGroup(page, widgets))
        return GroupMoved;
    // A single widget that belongs to a frame moves as an object (407), because only a whole group
    // gets 405.
    if (widgets.size() != 1 || page.FindIndex(widgets.front()))
        return ObjectsMoved;
    if (dynamic_cast<const CWidgetButton*>(widgets.front()))
        return ButtonMoved;
    if (dynamic_cast<const CWidgetPanel*>(widgets.front()))
        return PanelMoved;
    if (dynamic_cast<const CWidgetStatusField*>(widgets.front()))
        return StatusFieldMoved;
    return ObjectsMoved;
}

bool CWidgetShift::Apply(CDocBase& document, CFolderPage& page,
                         const std::vector<CWidget*>& widgets,
                         const std::vector<CPoint>& positions) {
    // Nothing is recorded for an empty list, for lengths that differ, or when every position
    // equals the current one; one changed widget is enough to record.
    if (widgets.empty() || widgets.size() != positions.size() || PositionsOf(widgets) == positions)
        return false;
    // Fill reads the widgets' current positions, so it has to run before the lambda that moves
    // them.
    const int type = ElementTypeOf(page, widgets);
    CDocumentEdit(document).Record(
        type, [&](CUndoRedoElement& e) { Fill(e, type, page, widgets); },
        [&] {
            for (std::size_t w = 0; w < widgets.size(); ++w)
                CUndoPropertyApplier::MoveWidget(*widgets[w], positions[w]);
        });
    return true;
}

bool CWidgetShift::By(CDocBase& document, CFolderPage& page, const std::vector<CWidget*>& widgets,
                      CPoint offset) {
    std::vector<CPoint> positions;
    for (const CWidget* widget : widgets) {
        const CPoint position = widget->GetPosition();
        // Example: a widget at (10, 20) with offset (5, -3) goes to (15, 17). A zero offset leaves
        // all positions equal, so Apply records nothing.
        positions.push_back({position.x + offset.x, position.y + offset.y});
    }
    return Apply(document, page, widgets, positions);
}

CPoint CWidgetShift::TopLeftOf(const std::vector<CWidget*>& widgets) {
    if (widgets.empty())
        return {};
    // x and y are minimised separately over the positions alone. For (40, 10) and (20, 30) the
    // result is (20, 10), which need not be any widget's position. An empty list answers (0, 0).
    CPoint topLeft{std::numeric_limits<std::int32_t>::max(),
                   std::numeric_limits<std::int32_t>::max()};
    for (const CWidget* widget : widgets) {
        topLeft.x = std::min(topLeft.x, widget->GetPosition().x);
        topLeft.y = std::min(topLeft.y, widget->GetPosition().y);
    }
    return topLeft;
}

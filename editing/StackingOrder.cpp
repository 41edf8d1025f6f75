/*
 * Models restacking on units rather than widgets. The constructor walks the page once, turning
 * each group into one block that stands where its first member stands, and marks a unit selected
 * when any of its widgets is. Moved reorders a copy of the units for one move, Flatten lays them
 * out again as widgets, and Changes compares the result with the page's own list. Apply writes an
 * order back to the page by detaching all widgets and adding them again.
 */
#include "StackingOrder.h"

#include "FolderPage.h"
#include "SelectedWidgets.h"
#include "Widget.h"

#include <algorithm>
#include <set>

CStackingOrder::CStackingOrder(const CFolderPage& page) {
    std::set<const CWidget*> placed;
    for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
        CWidget* widget = page.GetWidget(w);
        // m_order keeps the page's list exactly as it is, nulls included, for Changes to compare
        // against.
        m_order.push_back(widget);
        if (!widget || placed.count(widget))
            continue;
        Unit unit;
        // A group's block stands where its first member in the list stands.
        for (CWidget* member : CSelectedWidgets::UnitOf(page, widget)) {
            // A member that is not on the page, or that was already placed, is left out, so a
            // widget lands in at most one unit.
            if (page.GetWidget(member) < 0 || placed.count(member))
                continue;
            placed.insert(member);
            unit.widgets.push_back(member);
            unit.selected = unit.selected || member->IsSelected();
        }
        m_units.push_back(unit);
    }
}

std::vector<CWidget*> CStackingOrder::Flatten(const std::vector<Unit>& units) {
    std::vector<CWidget*> order;
    for (const Unit& unit : units)
        order.insert(order.end(), unit.widgets.begin(), unit.widgets.end());
    return order;
}

std::vector<CStackingOrder::Unit> CStackingOrder::Moved(Move move) const {
    std::vector<Unit> units = m_units;
    auto selected = [](const Unit& unit) { return unit.selected; };
    switch (move) {
    case Move::ToFront:
        // Unselected units go first and selected units after them, each side keeping its old
        // order. The front is last, so the selection ends on top.
        std::stable_partition(units.begin(), units.end(),
                              [&](const Unit& unit) { return !selected(unit); });
        break;
    case Move::ToBack:
        std::stable_partition(units.begin(), units.end(), selected);
        break;
    case Move::Forward:
        // From the front backwards, so that neighbouring selected units move as one block.
        for (std::size_t i = units.size(); i-- > 1;) {
            if (units[i - 1].selected && !units[i].selected)
                std::swap(units[i - 1], units[i]);
        }
        break;
    case Move::Backward:
        // The mirror image, run from the back: a selected unit swaps with the unselected unit just
        // below it.
        for (std::size_t i = 1; i < units.size(); ++i) {
            if (units[i].selected && !units[i - 1].selected)
                std::swap(units[i - 1], units[i]);
        }
        break;
    }
    return units;
}

std::vector<CWidget*> CStackingOrder::After(Move move) const {
    return Flatten(Moved(move));
}

bool CStackingOrder::Changes(Move move) const {
    return After(move) != m_order;
}

std::vector<CWidget*> CStackingOrder::Current() const {
    return Flatten(m_units);
}

void CStackingOrder::Apply(CFolderPage& page, const std::vector<CWidget*>& order) {
    // Everything is detached and added back in the given order, so order must hold the page's
    // widgets, each exactly once.
    page.RemoveAllWidgets(RemoveMode::Detach);
    for (CWidget* widget : order)
        page.AddWidget(widget);
}

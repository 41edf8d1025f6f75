#pragma once

#include <vector>

class CFolderPage;
class CWidget;

// The stacking order of a page as units that stack together (a group's members form one
// block, every other widget stands alone), with the four restacking moves of the selected
// units. The selected units keep their order among themselves; a move that cannot go any
// further changes nothing.
class CStackingOrder {
public:
    enum class Move { ToFront, Forward, Backward, ToBack };

    // The page's widgets in units; a unit is selected when its widgets are.
    explicit CStackingOrder(const CFolderPage& page);

    // The widget order after the move, front last.
    std::vector<CWidget*> After(Move move) const;
    // True when the move would change the order.
    bool Changes(Move move) const;
    // The current widget order (groups brought together in member order).
    std::vector<CWidget*> Current() const;

    // Puts the page's widgets into this order (the same widgets, each once).
    static void Apply(CFolderPage& page, const std::vector<CWidget*>& order);

private:
    struct Unit {
        std::vector<CWidget*> widgets;
        bool selected = false;
    };
    static std::vector<CWidget*> Flatten(const std::vector<Unit>& units);
    std::vector<Unit> Moved(Move move) const;

    std::vector<Unit> m_units;
    std::vector<CWidget*> m_order;
};

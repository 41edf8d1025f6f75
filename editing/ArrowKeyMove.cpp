#include "ArrowKeyMove.h"

std::optional<CPoint> CArrowKeyMove::Offset(Arrow arrow, bool shift, bool control,
                                            CPoint gridStep) {
    const bool vertical = arrow == Arrow::Up || arrow == Arrow::Down;
    // Ctrl alone belongs to the tree's list commands, Shift with Up and Down to stacking.
    if (control && !shift)
        return std::nullopt;
    if (shift && !control && vertical)
        return std::nullopt;
    const CPoint step = shift ? gridStep : CPoint{1, 1};
    switch (arrow) {
    case Arrow::Left:
        return CPoint{-step.x, 0};
    case Arrow::Right:
        return CPoint{step.x, 0};
    case Arrow::Up:
        return CPoint{0, -step.y};
    case Arrow::Down:
        return CPoint{0, step.y};
    }
    return std::nullopt;
}

#include "ArrowKeyMove.h"

#include <gtest/gtest.h>
#include <optional>

using Arrow = CArrowKeyMove::Arrow;

// Each arrow key combination has one meaning: a move of the selection, or a command's.
TEST(ArrowKeyMove, EveryCombinationMovesOrBelongsToACommand) {
    const CPoint grid{20, 21};
    const struct {
        Arrow arrow;
        bool shift;
        bool control;
        std::optional<CPoint> offset;
    } cases[] = {
        {Arrow::Left, false, false, CPoint{-1, 0}}, {Arrow::Down, false, false, CPoint{0, 1}},
        {Arrow::Right, true, false, CPoint{20, 0}}, {Arrow::Left, true, false, CPoint{-20, 0}},
        {Arrow::Up, true, false, std::nullopt},   // Bring Forward
        {Arrow::Down, true, false, std::nullopt}, // Send Backward
        {Arrow::Up, false, true, std::nullopt},   // Move Up in List
        {Arrow::Left, false, true, std::nullopt},   {Arrow::Up, true, true, CPoint{0, -21}},
        {Arrow::Down, true, true, CPoint{0, 21}},   {Arrow::Right, true, true, CPoint{20, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arrow) * 4 + c.shift * 2 + c.control);
        EXPECT_EQ(CArrowKeyMove::Offset(c.arrow, c.shift, c.control, grid), c.offset);
    }
}

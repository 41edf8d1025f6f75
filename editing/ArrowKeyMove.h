#pragma once

#include "Point.h"

#include <optional>

// What an arrow key does to the canvas's selection, with one meaning per key: plain arrows
// move it by one model pixel; Shift with Left or Right, and Ctrl+Shift with any arrow, by
// one grid step. Shift+Up and Shift+Down are the stacking commands (Bring Forward, Send
// Backward) and Ctrl+Up and Ctrl+Down the tree's Move Up and Move Down in List: they never
// move the selection, also where their command has nothing to do.
class CArrowKeyMove {
public:
    enum class Arrow { Left, Right, Up, Down };

    // The model offset the key moves the selection by; nothing when the key is not a move.
    static std::optional<CPoint> Offset(Arrow arrow, bool shift, bool control, CPoint gridStep);
};

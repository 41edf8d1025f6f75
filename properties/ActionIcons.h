#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the action list page, drawn in code: the strip of seven 16 x 16 action
// icons (beep, delay, the three kinds of IR code, jump, link) and the arrows of the move
// buttons. Greys with one accent colour.
class CActionIcons {
public:
    enum Arrow { Up, Down };

    // The icon of an action line (0 to 6); an empty pixmap for any other index.
    static QPixmap Action(int index);
    static QIcon Move(Arrow arrow);
};

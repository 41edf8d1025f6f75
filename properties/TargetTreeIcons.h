#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the jump and link trees' icon numbers, drawn in code: devices and pages as
// the configuration tree shows them, buttons and hard keys, and the edited object's lines
// with a marker.
class CTargetTreeIcons {
public:
    static QIcon Jump(int icon);
    static QIcon Link(int icon);
    // One picture at a size in pixels; transparent for a number without a picture.
    static QPixmap DrawLink(int icon, int size = 16);
};

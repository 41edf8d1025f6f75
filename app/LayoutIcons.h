#pragma once

#include <QString>
#include <functional>
#include <map>

class QPainter;

// The icons of the canvas's layout and tree commands (stacking, grouping, centring, moving in
// the list, selecting next and previous), in the style of the other command icons.
class CLayoutIcons {
public:
    using Painter = std::function<void(QPainter&)>;
    static const std::map<QString, Painter>& Painters();
};

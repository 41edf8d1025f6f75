#pragma once

#include <QColor>
#include <QImage>

// The pictures of the system page's items, drawn in code so that the template needs no image
// files. Every picture uses only the remote's 16 grey levels and is drawn from whole-pixel
// rectangles, without antialiasing or text, so the same bytes come out on every machine and
// the pool's checksums never change from run to run.
class CSystemIcons {
public:
    // Grey levels run from 0 (black) to 15 (white); level n has red, green and blue n * 0x11.
    static constexpr int NrOfLevels = 16;

    // The two grey levels of a picture: the field behind the shape and the shape itself.
    struct Look {
        int background = 0;
        int foreground = NrOfLevels - 1;
    };

    // The colour of a grey level; levels outside 0 to 15 are clamped.
    static QColor Grey(int level);

    // 18 x 20: an arrow head pointing to the previous (left) or next (right) device.
    static QImage DeviceArrow(bool bRight, const Look& look);
    // 20 x 20: a cog wheel.
    static QImage Settings(const Look& look);
    // 20 x 20: an open-ended wrench.
    static QImage Tools(const Look& look);
    // 20 x 20: a slide switch.
    static QImage NavigationToggle(const Look& look);
    // 60 x 20: an outlined tab with a notch pointing down at its firm key.
    static QImage FirmKeyTab(const Look& look);
    // 20 x 20: three slider controls.
    static QImage SetupPage(const Look& look);
    // 40 x 40: a four-way cross with an arrow head in each arm.
    static QImage NavigationCross(const Look& look);
    // 20 x 20: four small arrow heads around a dot.
    static QImage CursorNavigation(const Look& look);
    // 27 x 14: a battery outline holding bars filled bars out of BatteryBars, from the left.
    static constexpr int BatteryBars = 7;
    static QImage Battery(int bars, const Look& look);
    // 16 x 16: a play arrow, dim while idle and bright while actions play.
    static QImage ActionPlay(bool bActive, const Look& look);
    // 29 wide x 39 high: a screen on a stand with a play arrow.
    static QImage ActivityScreen(const Look& look);
};

#pragma once

#include "Dimension.h"

// The remote's screen and what one page of it can hold. Every page the editor makes is the
// screen; a page read from a file may say otherwise, within MaxPageSide.
class CPageLimits {
public:
    // The remote's screen, in its own pixels.
    static constexpr int ScreenWidth = 240;
    static constexpr int ScreenHeight = 320;
    // The remote shows at most this many widgets on a page.
    static constexpr int MaxWidgetsPerPage = 255;
    // The largest side of a page that is shown as it is: a larger page (or one without a
    // positive size) is shown as the screen, since its image would not fit in memory.
    static constexpr int MaxPageSide = 4096;

    // The screen as a dimension (height first, as every dimension).
    static CDimension Screen() { return CDimension(ScreenHeight, ScreenWidth); }
    // A page's size, each unset (negative) side taken from the screen.
    static CDimension SizeOrScreen(const CDimension& page) {
        return CDimension(page.GetHeight() >= 0 ? page.GetHeight() : ScreenHeight,
                          page.GetWidth() >= 0 ? page.GetWidth() : ScreenWidth);
    }
    // True when both sides are from 1 to MaxPageSide.
    static bool IsShownAsIs(const CDimension& page) {
        return IsSaneSide(page.GetWidth()) && IsSaneSide(page.GetHeight());
    }

private:
    static bool IsSaneSide(int side) { return side >= 1 && side <= MaxPageSide; }
};

#pragma once

#include "Dimension.h"

#include <QImage>
#include <memory>

class CCeBitmap;

// The pictures new widgets start with, drawn in code in the remote's 16 grey levels from
// whole-pixel rectangles (no antialiasing, no text), so the same bytes and checksums come out
// on every machine:
//   445  a new button's released face: a light grey rounded button;
//   446  its pressed face: the same button dark, lit from below;
//   269  the size a new panel takes (a panel starts without a bitmap).
class CBuiltInBitmaps {
public:
    static constexpr int ButtonReleased = 445;
    static constexpr int ButtonPressed = 446;
    static constexpr int PanelSize = 269;

    // The face of a new button.
    static constexpr int ButtonWidth = 56;
    static constexpr int ButtonHeight = 24;
    // A new panel.
    static constexpr int PanelWidth = 100;
    static constexpr int PanelHeight = 24;

    // The picture of a built-in id, or a null image for an id that has none.
    static QImage Image(int id);
    // The picture as a bitmap of the model, ready to be pooled by a document; null for an id
    // that has none.
    static std::unique_ptr<CCeBitmap> Bitmap(int id);
    // The size of a built-in id's picture; unset (-1, -1) for an unknown id.
    static CDimension Dimension(int id);

private:
    static QImage ButtonFace(bool bPressed);
};

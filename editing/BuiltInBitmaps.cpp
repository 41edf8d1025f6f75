#include "BuiltInBitmaps.h"

#include "CeBitmap.h"
#include "SystemIcons.h"

#include <QPainter>
#include <algorithm>

namespace {

// Grey levels of the button faces (0 black, 15 white).
constexpr int White = 15;
constexpr int Black = 0;
constexpr int Light = 13;
constexpr int Face = 10; // 170, 170, 170: the released colour of a new button
constexpr int Shadow = 6;
// Pressed, the button looks pushed in: dark above and left, lit below and right.
constexpr int PressedShadow = 1;
constexpr int PressedFace = 4;
constexpr int PressedLight = 8;

// How many pixels each of the first rows (and, mirrored, the last rows) leaves out at both
// ends: corners cut on the diagonal, drawn with whole pixels.
constexpr int CornerInset[] = {2, 1};
constexpr int CornerRows = 2;

int InsetOfRow(int row, int height) {
    const int fromEdge = std::min(row, height - 1 - row);
    return fromEdge < CornerRows ? CornerInset[fromEdge] : 0;
}

} // namespace

QImage CBuiltInBitmaps::ButtonFace(bool bPressed) {
    QImage image(ButtonWidth, ButtonHeight, QImage::Format_RGB32);
    // Outside the rounded corners the page's white shows.
    image.fill(CSystemIcons::Grey(White));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    auto fill = [&painter](int x, int y, int width, int height, int level) {
        painter.fillRect(x, y, width, height, CSystemIcons::Grey(level));
    };
    const int lit = bPressed ? PressedShadow : Light;
    const int face = bPressed ? PressedFace : Face;
    const int shade = bPressed ? PressedLight : Shadow;
    for (int row = 0; row < ButtonHeight; ++row) {
        const int inset = InsetOfRow(row, ButtonHeight);
        const int span = ButtonWidth - 2 * inset;
        // The outline: the whole first and last rows, the end pixels of the others.
        if (row == 0 || row == ButtonHeight - 1) {
            fill(inset, row, span, 1, Black);
            continue;
        }
        fill(inset, row, span, 1, face);
        fill(inset, row, 1, 1, Black);
        fill(inset + span - 1, row, 1, 1, Black);
    }
    // A bevel one pixel inside the outline: light above and left, shade below and right
    // (the other way round while pressed).
    fill(2, 1, ButtonWidth - 4, 1, lit);
    fill(1, 2, 1, ButtonHeight - 4, lit);
    fill(2, ButtonHeight - 2, ButtonWidth - 4, 1, shade);
    fill(ButtonWidth - 2, 2, 1, ButtonHeight - 4, shade);
    painter.end();
    return image;
}

QImage CBuiltInBitmaps::Image(int id) {
    switch (id) {
    case ButtonReleased:
        return ButtonFace(false);
    case ButtonPressed:
        return ButtonFace(true);
    default:
        return {};
    }
}

std::unique_ptr<CCeBitmap> CBuiltInBitmaps::Bitmap(int id) {
    const QImage image = Image(id);
    if (image.isNull())
        return nullptr;
    auto bitmap = std::make_unique<CCeBitmap>();
    if (!bitmap->SetBitmap(image))
        return nullptr;
    return bitmap;
}

CDimension CBuiltInBitmaps::Dimension(int id) {
    switch (id) {
    case ButtonReleased:
    case ButtonPressed:
        return CDimension(ButtonHeight, ButtonWidth);
    case PanelSize:
        return CDimension(PanelHeight, PanelWidth);
    default:
        return CDimension();
    }
}

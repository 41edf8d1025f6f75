#include "SystemIcons.h"

#include <QPainter>
#include <algorithm>

namespace {

enum class Direction { Left, Right, Up, Down };

// A blank picture in the look's background, with a painter that never blends: every pixel
// it touches gets exactly the colour asked for.
class CIconCanvas {
public:
    CIconCanvas(int width, int height, const CSystemIcons::Look& look)
        : m_image(width, height, QImage::Format_RGB32) {
        m_image.fill(CSystemIcons::Grey(look.background));
        m_painter.begin(&m_image);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    }

    void Fill(int x, int y, int width, int height, int level) {
        m_painter.fillRect(x, y, width, height, CSystemIcons::Grey(level));
    }

    // A one-pixel outline just inside the rectangle.
    void Outline(int x, int y, int width, int height, int level) {
        Fill(x, y, width, 1, level);
        Fill(x, y + height - 1, width, 1, level);
        Fill(x, y, 1, height, level);
        Fill(x + width - 1, y, 1, height, level);
    }

    // A solid arrow head of the given length, built from lines of pixels: the line at the
    // tip is 2 pixels long and each further line 2 longer. The head is centred on the
    // boundary between the pixel rows (or columns) centre - 1 and centre, so heads on
    // even-sized pictures come out symmetric.
    void ArrowHead(Direction direction, int tip, int centre, int length, int level) {
        for (int i = 0; i < length; ++i) {
            const int across = centre - 1 - i;
            const int span = 2 * i + 2;
            switch (direction) {
            case Direction::Left:
                Fill(tip + i, across, 1, span, level);
                break;
            case Direction::Right:
                Fill(tip - i, across, 1, span, level);
                break;
            case Direction::Up:
                Fill(across, tip + i, span, 1, level);
                break;
            case Direction::Down:
                Fill(across, tip - i, span, 1, level);
                break;
            }
        }
    }

    QImage Finish() {
        m_painter.end();
        return m_image;
    }

private:
    QImage m_image;
    QPainter m_painter;
};

} // namespace

QColor CSystemIcons::Grey(int level) {
    const int value = std::clamp(level, 0, NrOfLevels - 1) * 0x11;
    return QColor(value, value, value);
}

QImage CSystemIcons::DeviceArrow(bool bRight, const Look& look) {
    CIconCanvas canvas(18, 20, look);
    if (bRight)
        canvas.ArrowHead(Direction::Right, 12, 10, 7, look.foreground);
    else
        canvas.ArrowHead(Direction::Left, 5, 10, 7, look.foreground);
    return canvas.Finish();
}

QImage CSystemIcons::Settings(const Look& look) {
    CIconCanvas canvas(20, 20, look);
    canvas.Fill(5, 5, 10, 10, look.foreground); // the wheel
    canvas.Fill(8, 2, 4, 3, look.foreground);   // teeth: top, bottom, left, right
    canvas.Fill(8, 15, 4, 3, look.foreground);
    canvas.Fill(2, 8, 3, 4, look.foreground);
    canvas.Fill(15, 8, 3, 4, look.foreground);
    for (int x : {3, 15}) { // and the four diagonal ones
        for (int y : {3, 15})
            canvas.Fill(x, y, 2, 2, look.foreground);
    }
    canvas.Fill(8, 8, 4, 4, look.background); // the hub
    return canvas.Finish();
}

QImage CSystemIcons::Tools(const Look& look) {
    CIconCanvas canvas(20, 20, look);
    // The handle: a staircase of 3 x 3 blocks from the bottom left towards the head.
    for (int step = 0; step < 5; ++step)
        canvas.Fill(2 + 2 * step, 15 - 2 * step, 3, 3, look.foreground);
    // The head with its open jaw at the top right.
    canvas.Fill(11, 2, 7, 7, look.foreground);
    canvas.Fill(13, 2, 3, 4, look.background);
    return canvas.Finish();
}

QImage CSystemIcons::NavigationToggle(const Look& look) {
    CIconCanvas canvas(20, 20, look);
    canvas.Outline(2, 6, 16, 8, look.foreground); // the slot
    canvas.Fill(11, 8, 5, 4, look.foreground);    // the knob, switched on
    canvas.Fill(4, 9, 4, 2, look.foreground);     // the track left behind it
    return canvas.Finish();
}

QImage CSystemIcons::FirmKeyTab(const Look& look) {
    CIconCanvas canvas(60, 20, look);
    canvas.Outline(0, 0, 60, 16, look.foreground);
    canvas.ArrowHead(Direction::Down, 19, 30, 4, look.foreground);
    return canvas.Finish();
}

QImage CSystemIcons::SetupPage(const Look& look) {
    CIconCanvas canvas(20, 20, look);
    const int knobs[] = {6, 13, 9}; // where each slider stands on its track
    for (int row = 0; row < 3; ++row) {
        const int y = 4 + 5 * row;
        canvas.Fill(3, y, 14, 1, look.foreground);
        canvas.Fill(knobs[row] - 1, y - 2, 3, 5, look.foreground);
    }
    return canvas.Finish();
}

QImage CSystemIcons::NavigationCross(const Look& look) {
    // The arms are drawn a little lighter than the arrows, so the cross reads on both the
    // dark and the light side of the grey scale.
    const int arm = (look.background + look.foreground) / 2;
    CIconCanvas canvas(40, 40, look);
    canvas.Fill(14, 2, 12, 36, arm);
    canvas.Fill(2, 14, 36, 12, arm);
    canvas.ArrowHead(Direction::Up, 4, 20, 5, look.foreground);
    canvas.ArrowHead(Direction::Down, 35, 20, 5, look.foreground);
    canvas.ArrowHead(Direction::Left, 4, 20, 5, look.foreground);
    canvas.ArrowHead(Direction::Right, 35, 20, 5, look.foreground);
    canvas.Fill(17, 17, 6, 6, look.foreground); // the centre (enter)
    return canvas.Finish();
}

QImage CSystemIcons::CursorNavigation(const Look& look) {
    CIconCanvas canvas(20, 20, look);
    canvas.ArrowHead(Direction::Up, 2, 10, 3, look.foreground);
    canvas.ArrowHead(Direction::Down, 17, 10, 3, look.foreground);
    canvas.ArrowHead(Direction::Left, 2, 10, 3, look.foreground);
    canvas.ArrowHead(Direction::Right, 17, 10, 3, look.foreground);
    canvas.Fill(8, 8, 4, 4, look.foreground);
    return canvas.Finish();
}

QImage CSystemIcons::Battery(int bars, const Look& look) {
    CIconCanvas canvas(27, 14, look);
    canvas.Outline(0, 0, 24, 14, look.foreground); // the body
    canvas.Fill(24, 4, 3, 6, look.foreground);     // the terminal
    const int filled = std::clamp(bars, 0, BatteryBars);
    for (int bar = 0; bar < filled; ++bar)
        canvas.Fill(2 + 3 * bar, 2, 2, 10, look.foreground);
    return canvas.Finish();
}

QImage CSystemIcons::ActionPlay(bool bActive, const Look& look) {
    // Idle, the arrow sits half way between background and foreground.
    const int level = bActive ? look.foreground : (look.background + look.foreground) / 2;
    CIconCanvas canvas(16, 16, look);
    canvas.ArrowHead(Direction::Right, 11, 8, 6, level);
    return canvas.Finish();
}

QImage CSystemIcons::ActivityScreen(const Look& look) {
    const int glass = (look.background + look.foreground) / 3;
    CIconCanvas canvas(29, 39, look);
    canvas.Outline(3, 8, 23, 16, look.foreground);
    canvas.Fill(4, 9, 21, 14, glass);
    canvas.ArrowHead(Direction::Right, 17, 16, 4, look.foreground);
    canvas.Fill(13, 24, 3, 4, look.foreground); // the stand
    canvas.Fill(8, 28, 13, 2, look.foreground);
    return canvas.Finish();
}

#pragma once

#include "PageRenderer.h"

#include <QImage>

class CDocBase;
class CRemoteSimulation;

// Draws the remote's screen as the simulation shows it, with the editor's page renderer: the
// system page, and the current device page between its bars. The button being held shows its
// pressed look (its state 1 picture and colours, or the released look inverted when it has
// none).
class CRemoteScreen {
public:
    explicit CRemoteScreen(const CDocBase& document) : m_renderer(document) {}

    // The screen at a zoom step (240 x 320 times the zoom); null for another zoom.
    QImage Render(const CRemoteSimulation& simulation, double zoom);

private:
    void PaintPressed(QImage& screen, const CRemoteSimulation& simulation, double zoom);

    CPageRenderer m_renderer;
};

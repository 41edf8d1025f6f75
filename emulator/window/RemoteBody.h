#pragma once

#include <QImage>
#include <QWidget>

class CRemoteScreen;
class CRemoteSimulation;

// The remote's body drawn in code: the screen as the simulation shows it, at its real size
// times the zoom, and the hard keys around it. Touching the screen and clicking a key go to
// the simulation, and so do the keyboard's keys. The body's drawing is CRemoteLayout's, the
// keyboard's keys CRemoteKeyLayout's.
class CRemoteBody : public QWidget {
public:
    CRemoteBody(CRemoteSimulation& simulation, CRemoteScreen& screen, QWidget* parent = nullptr);

    void SetZoom(int zoom);
    int Zoom() const { return m_zoom; }
    // Where a screen pixel lies in the widget, and the other way round.
    QPoint ScreenToWidget(QPoint screenPoint) const;
    QPoint KeyCentre(int keyId) const;
    // The screen as drawn last.
    const QImage& ScreenImage() const { return m_image; }
    void Refresh();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect ScreenRect() const;
    QPoint ToScreen(QPoint widgetPoint) const;
    void PaintKeys(QPainter& painter) const;

    CRemoteSimulation& m_simulation;
    CRemoteScreen& m_screen;
    int m_zoom = 1;
    int m_heldKey = 0;
    bool m_touching = false;
    QImage m_image;
};

/*
 * Draws the remote at zoom 1 or 2: a rounded body, the screen image that CRemoteScreen renders
 * from the simulation, and the keys that CRemoteLayout places. Layout rectangles are in zoom-1
 * units and are scaled up by Times, while mouse points are divided back down before any lookup. A
 * press on the screen starts a touch that goes to the simulation as Press and Release. A press
 * elsewhere holds the key under it, and that key fires only when released over the same key.
 * Keyboard keys mapped by CRemoteKeyLayout go straight to PressKey. Painting shows only the last
 * rendered image, so Refresh must follow any change to the simulation or the zoom.
 */
#include "RemoteBody.h"

#include "RemoteKeyLayout.h"
#include "RemoteLayout.h"
#include "RemoteScreen.h"
#include "RemoteSimulation.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Scales position and size alike; for example, (10, 20, 30, 40) at zoom 2 gives (20, 40, 60, 80).
QRect Times(const QRect& rect, int zoom) {
    return {rect.x() * zoom, rect.y() * zoom, rect.width() * zoom, rect.height() * zoom};
}

const QColor BodyFill(58, 60, 66);
const QColor BodyEdge(30, 30, 34);
const QColor KeyFill(190, 192, 198);
const QColor KeyHeld(120, 160, 220);
const QColor KeyText(30, 30, 34);

} // namespace

CRemoteBody::CRemoteBody(CRemoteSimulation& simulation, CRemoteScreen& screen, QWidget* parent)
    : QWidget(parent), m_simulation(simulation), m_screen(screen) {
    setObjectName("RemoteBody");
    setFocusPolicy(Qt::StrongFocus);
    // A fixed size keeps the scroll area from stretching the body; SetZoom sets it again for each
    // new zoom.
    setFixedSize(sizeHint());
    Refresh();
}

QSize CRemoteBody::sizeHint() const {
    return CRemoteLayout::BodySize() * m_zoom;
}

void CRemoteBody::SetZoom(int zoom) {
    // Any zoom other than 2 falls back to 1, so the size and the point arithmetic only ever see 1
    // or 2.
    m_zoom = zoom == 2 ? 2 : 1;
    setFixedSize(sizeHint());
    Refresh();
}

void CRemoteBody::Refresh() {
    // The image is rendered already at the zoom, so paintEvent draws it without scaling.
    m_image = m_screen.Render(m_simulation, m_zoom);
    update();
}

QRect CRemoteBody::ScreenRect() const {
    return Times(CRemoteLayout::Screen(), m_zoom);
}

QPoint CRemoteBody::ScreenToWidget(QPoint screenPoint) const {
    // For example, with the screen at (20, 40) at zoom 2, screen pixel (5, 3) lies at widget point
    // (30, 46).
    return ScreenRect().topLeft() + screenPoint * m_zoom;
}

QPoint CRemoteBody::KeyCentre(int keyId) const {
    const CRemoteLayout::Key* key = CRemoteLayout::KeyOf(keyId);
    // An unknown key id gives a null point.
    return key ? Times(key->place, m_zoom).center() : QPoint();
}

QPoint CRemoteBody::ToScreen(QPoint widgetPoint) const {
    const QPoint inside = widgetPoint - ScreenRect().topLeft();
    // Uses integer division; with the screen at (20, 40) and zoom 2, widget point (57, 83) gives
    // (18, 21).
    return {inside.x() / m_zoom, inside.y() / m_zoom};
}

void CRemoteBody::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(BodyEdge, 2));
    painter.setBrush(BodyFill);
    painter.drawRoundedRect(body, 24.0 * m_zoom, 24.0 * m_zoom);
    // Antialiasing is off while the screen's frame and image are drawn; PaintKeys turns it back
    // on.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect screen = ScreenRect();
    // A 4-pixel black border that is not scaled by the zoom.
    painter.fillRect(screen.adjusted(-4, -4, 4, 4), Qt::black);
    painter.drawImage(screen.topLeft(), m_image);
    PaintKeys(painter);
}

void CRemoteBody::PaintKeys(QPainter& painter) const {
    QFont font = painter.font();
    font.setPixelSize(10 * m_zoom);
    font.setBold(true);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const CRemoteLayout::Key& key : CRemoteLayout::Keys()) {
        const QRect place = Times(key.place, m_zoom);
        painter.setPen(QPen(BodyEdge, 1));
        // Id 0 means no key, so a key whose hardkey id is 0 is never drawn as held.
        painter.setBrush(key.hardkeyId != 0 && key.hardkeyId == m_heldKey ? KeyHeld : KeyFill);
        // For example, a 40 by 30 key gets a corner radius of 12.
        const double radius = std::min(place.width(), place.height()) / 2.5;
        painter.drawRoundedRect(QRectF(place), radius, radius);
        painter.setPen(KeyText);
        painter.drawText(place, Qt::AlignCenter, QString::fromUtf8(key.caption));
    }
}

void CRemoteBody::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (ScreenRect().contains(point)) {
        // Remembered so that the release also goes to the screen, even when it lands outside the
        // screen.
        m_touching = true;
        m_simulation.Press(ToScreen(point));
        return;
    }
    // Looked up in zoom-1 units; a result of 0 holds nothing, and the release then presses
    // nothing.
    m_heldKey = CRemoteLayout::KeyAt(point / m_zoom);
    update();
}

void CRemoteBody::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (m_touching) {
        m_touching = false;
        m_simulation.Release(ToScreen(point));
        return;
    }
    const int key = m_heldKey;
    m_heldKey = 0;
    update();
    // A click counts only if it is released over the key it began on, so dragging off the key
    // cancels it.
    if (key != 0 && CRemoteLayout::KeyAt(point / m_zoom) == key)
        m_simulation.PressKey(key);
}

void CRemoteBody::keyPressEvent(QKeyEvent* event) {
    const int key = CRemoteKeyLayout::KeyForKeyboard(event->key(), event->text());
    // Unmapped keys and Ctrl or Alt combinations are passed to QWidget so that they can still act
    // as shortcuts.
    if (key == 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_simulation.PressKey(key);
}

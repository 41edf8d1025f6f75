#include "ProgressAnimation.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

constexpr int ArcCount = 3;
// The arcs open at most this far either side of the line between the two ends, in degrees,
// and reach at most this far above and below it, so the wide ones stay inside the picture.
constexpr qreal ArcHalfAngle = 40;
constexpr qreal ArcHalfHeight = 26;

} // namespace

CProgressAnimation::CProgressAnimation(Direction direction, QWidget* parent)
    : QWidget(parent), m_direction(direction) {
    setObjectName("progressAnimation");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_timer.setInterval(StepMs);
    connect(&m_timer, &QTimer::timeout, this, &CProgressAnimation::Advance);
}

QSize CProgressAnimation::sizeHint() const {
    return {300, 92};
}

void CProgressAnimation::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_timer.start();
}

void CProgressAnimation::hideEvent(QHideEvent* event) {
    m_timer.stop();
    QWidget::hideEvent(event);
}

void CProgressAnimation::Advance() {
    m_phase = (m_phase + 1) % Steps;
    update();
}

void CProgressAnimation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(12, 6, -12, -6);
    const QRectF computer(area.left(), area.center().y() - 32, 74, 64);
    const QRectF remote(area.right() - 40, area.top(), 40, area.height());
    DrawComputer(painter, computer);
    DrawRemote(painter, remote);
    // The arcs leave the sender's side facing the receiver and fade on their way across.
    const qreal y = area.center().y();
    const qreal gap = remote.left() - computer.right();
    if (m_direction == Direction::ToRemote)
        DrawArcs(painter, QPointF(computer.right() + 4, y), gap - 12, true);
    else
        DrawArcs(painter, QPointF(remote.left() - 4, y), gap - 12, false);
}

// A monitor on a stand, its screen in the highlight colour.
void CProgressAnimation::DrawComputer(QPainter& painter, const QRectF& area) const {
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(QPen(ink, 2));
    painter.setBrush(palette().color(QPalette::Base));
    const QRectF monitor(area.left(), area.top(), area.width(), area.height() - 14);
    painter.drawRoundedRect(monitor, 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Highlight).lighter(150));
    painter.drawRect(monitor.adjusted(6, 6, -6, -6));
    painter.setPen(QPen(ink, 2));
    const qreal middle = monitor.center().x();
    painter.drawLine(QPointF(middle, monitor.bottom()), QPointF(middle, area.bottom() - 3));
    painter.drawLine(QPointF(middle - 16, area.bottom() - 2),
                     QPointF(middle + 16, area.bottom() - 2));
}

// The remote upright: its touch screen at the top, a pad of hard keys below.
void CProgressAnimation::DrawRemote(QPainter& painter, const QRectF& area) const {
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(QPen(ink, 2));
    painter.setBrush(palette().color(QPalette::Button));
    painter.drawRoundedRect(area, 7, 7);
    const QRectF screen(area.left() + 6, area.top() + 7, area.width() - 12, area.height() * 0.45);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(QColor(0xc8, 0xc8, 0xc8));
    painter.drawRect(screen);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const qreal top = screen.bottom() + 7;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QPointF centre(area.left() + 10 + column * 10, top + row * 9);
            if (centre.y() + 3 < area.bottom() - 3)
                painter.drawEllipse(centre, 2.5, 2.5);
        }
    }
}

void CProgressAnimation::DrawArcs(QPainter& painter, const QPointF& from, qreal reach,
                                  bool rightwards) const {
    const QColor colour = palette().color(QPalette::Highlight);
    painter.setBrush(Qt::NoBrush);
    for (int arc = 0; arc < ArcCount; ++arc) {
        const int step = (m_phase + arc * Steps / ArcCount) % Steps;
        const qreal fraction = (step + 1.0) / Steps;
        const qreal radius = 8 + fraction * (reach - 8);
        QColor faded = colour;
        faded.setAlphaF(static_cast<float>(1.0 - 0.75 * fraction));
        painter.setPen(QPen(faded, 3, Qt::SolidLine, Qt::RoundCap));
        // The arcs' circles are centred behind the sender, so they bulge towards the receiver.
        const QPointF centre = from + QPointF(rightwards ? -8 : 8, 0);
        const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        const qreal half = std::min(
            ArcHalfAngle, qRadiansToDegrees(std::asin(std::min(1.0, ArcHalfHeight / radius))));
        const qreal start = (rightwards ? 0 : 180) - half;
        painter.drawArc(circle, qRound(start * 16), qRound(2 * half * 16));
    }
}

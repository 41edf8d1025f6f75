#pragma once

#include <QTimer>
#include <QWidget>

class QPainter;

// The picture a transfer shows while it runs: the computer on one side, the remote on the
// other, and signal arcs travelling from the sender to the receiver, looping while the
// widget is shown. Drawn in code, so it follows the window's palette.
class CProgressAnimation : public QWidget {
    Q_OBJECT

public:
    enum class Direction { ToRemote, FromRemote };
    // The arcs of one loop, and how long each stays.
    static constexpr int Steps = 12;
    static constexpr int StepMs = 90;

    explicit CProgressAnimation(Direction direction, QWidget* parent = nullptr);

    Direction GetDirection() const { return m_direction; }
    int GetPhase() const { return m_phase; }
    bool IsRunning() const { return m_timer.isActive(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Advance();
    void DrawComputer(QPainter& painter, const QRectF& area) const;
    void DrawRemote(QPainter& painter, const QRectF& area) const;
    void DrawArcs(QPainter& painter, const QPointF& from, qreal reach, bool rightwards) const;

    Direction m_direction;
    QTimer m_timer;
    int m_phase = 0;
};

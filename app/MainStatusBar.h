#pragma once

#include <QDateTime>
#include <QStatusBar>
#include <QTimer>

class QLabel;

// The main window's status bar: the message pane, then the editing mode, the connected remote,
// the progress of an open, the date and the time; date and time are refreshed every second.
class CMainStatusBar : public QStatusBar {
    Q_OBJECT

public:
    static constexpr int ClockPeriodMs = 1000;
    static constexpr const char* ReadyText = "Ready";

    explicit CMainStatusBar(QWidget* parent = nullptr);

    void SetMode(bool advanced);
    void SetRemote(const QString& text);
    void SetProgress(const QString& text);
    // Shows the date and time of the moment (the timer passes the current one).
    void ShowClock(const QDateTime& now);

private:
    QLabel* AddPane(const char* name, const QString& tip);

    QLabel* m_mode;
    QLabel* m_remote;
    QLabel* m_progress;
    QLabel* m_date;
    QLabel* m_time;
    QTimer m_clock;
};

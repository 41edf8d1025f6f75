/*
 * Builds the status bar as a row of permanent label panes to the right of the message area and
 * keeps the date and time panes current with a one-second timer. The panes appear left to right in
 * the order the initialiser list creates them, which follows the order the members are declared
 * in. The remote and progress panes stay hidden until they are given non-empty text.
 */
#include "MainStatusBar.h"

#include <QLabel>
#include <QLocale>

CMainStatusBar::CMainStatusBar(QWidget* parent)
    : QStatusBar(parent), m_mode(AddPane("statusMode", "The editing mode")),
      m_remote(AddPane("statusRemote", "The remote on the serial port, while it answers")),
      m_progress(AddPane("statusProgress", "What the editor is doing")),
      m_date(AddPane("statusDate", "Date")), m_time(AddPane("statusTime", "Time")) {
    setObjectName("statusBar");
    m_progress->hide();
    m_remote->hide();
    // The message area starts with "Ready", to the left of the permanent panes.
    showMessage(ReadyText);
    m_clock.setObjectName("statusClock");
    connect(&m_clock, &QTimer::timeout, this, [this] { ShowClock(QDateTime::currentDateTime()); });
    m_clock.start(ClockPeriodMs);
    // Fills the date and time at once, because the first timer tick only comes ClockPeriodMs after
    // start.
    ShowClock(QDateTime::currentDateTime());
}

QLabel* CMainStatusBar::AddPane(const char* name, const QString& tip) {
    auto* pane = new QLabel(this);
    pane->setObjectName(name);
    pane->setToolTip(tip);
    pane->setAlignment(Qt::AlignCenter);
    pane->setContentsMargins(6, 0, 6, 0);
    addPermanentWidget(pane);
    return pane;
}

void CMainStatusBar::SetMode(bool advanced) {
    m_mode->setText(advanced ? "Advanced Mode" : "Standard Mode");
}

void CMainStatusBar::SetRemote(const QString& text) {
    m_remote->setText(text);
    // An empty text hides the pane, so clearing the remote also gives back its width.
    m_remote->setVisible(!text.isEmpty());
}

void CMainStatusBar::SetProgress(const QString& text) {
    m_progress->setText(text);
    m_progress->setVisible(!text.isEmpty());
}

// Each pane is as wide as its text: a label sizes itself to what it shows.
void CMainStatusBar::ShowClock(const QDateTime& now) {
    const QLocale locale;
    m_date->setText(locale.toString(now.date(), QLocale::ShortFormat));
    m_time->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

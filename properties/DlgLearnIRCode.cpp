/*
 * Runs one learn session against the remote. The first show starts it on the given port; after
 * that the timer polls the session every PollMs until it stops running, and then the dialog
 * accepts. Cancel stops the timer before cancelling the session, so no poll runs on a cancelled
 * session.
 */
#include "DlgLearnIRCode.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CDlgLearnIRCode::CDlgLearnIRCode(CDeviceLink& link, int port, QWidget* parent)
    : QDialog(parent), m_session(link), m_port(port) {
    setObjectName("DlgLearnIRCode");
    setWindowTitle(tr("Learn IR Code"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* text = new QLabel(tr(WaitingText), this);
    text->setObjectName("labelWaiting");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("buttonCancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgLearnIRCode::reject);
    m_timer.setInterval(PollMs);
    connect(&m_timer, &QTimer::timeout, this, &CDlgLearnIRCode::Poll);
}

void CDlgLearnIRCode::showEvent(QShowEvent* event) {
    // The base event runs first. m_started keeps a second show from starting a second session.
    QDialog::showEvent(event);
    if (!m_started) {
        m_started = true;
        Start();
    }
}

void CDlgLearnIRCode::Start() {
    if (!m_session.Start(m_port)) {
        // Ends as cancelled, once the window is up.
        QTimer::singleShot(0, this, &CDlgLearnIRCode::reject);
        return;
    }
    m_timer.start();
}

void CDlgLearnIRCode::Poll() {
    // Poll does not wait; while the session still runs, the timer simply fires again.
    if (m_session.Poll() == CIrLearnSession::State::Running)
        return;
    m_timer.stop();
    accept();
}

void CDlgLearnIRCode::reject() {
    m_timer.stop();
    m_session.Cancel();
    QDialog::reject();
}

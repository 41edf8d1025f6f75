/*
 * Turns a button's press, its release and a single-shot hold timer into the three test signals,
 * leaving every decision to CTestIRPress. A press may start the timer, a release stops it and then
 * reports what the press object answers, and a timeout reports its answer to the elapsed hold.
 */
#include "TestIRButton.h"

CTestIRButton::CTestIRButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    m_holdTimer.setSingleShot(true);
    m_holdTimer.setInterval(CTestIRPress::HoldMs);
    connect(this, &QPushButton::pressed, this, &CTestIRButton::OnPressed);
    connect(this, &QPushButton::released, this, &CTestIRButton::OnReleased);
    connect(&m_holdTimer, &QTimer::timeout, this, &CTestIRButton::OnHoldTimer);
}

void CTestIRButton::OnPressed() {
    // The hold timer runs only when the press object accepts the press.
    if (m_press.Press())
        m_holdTimer.start();
}

void CTestIRButton::OnReleased() {
    // Stopping the timer before asking for the release's action keeps a late timeout out of it.
    m_holdTimer.stop();
    Emit(m_press.Release());
}

void CTestIRButton::OnHoldTimer() {
    Emit(m_press.TimerElapsed());
}

void CTestIRButton::Emit(CTestIRPress::Action action) {
    switch (action) {
    case CTestIRPress::Action::SingleTest:
        emit SingleTest();
        break;
    case CTestIRPress::Action::StartSending:
        emit StartSending();
        break;
    case CTestIRPress::Action::StopSending:
        emit StopSending();
        break;
    case CTestIRPress::Action::None:
        break;
    }
}

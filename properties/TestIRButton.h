#pragma once

#include "TestIRPress.h"

#include <QPushButton>
#include <QTimer>

// The "Test IR" push button: a click asks for one test send, a press held for 600 ms asks for
// continuous sending until the button comes up again (CTestIRPress). It only tells what the
// user did; the dialog sends.
class CTestIRButton : public QPushButton {
    Q_OBJECT

public:
    explicit CTestIRButton(const QString& text, QWidget* parent = nullptr);

    bool IsHeld() const { return m_press.IsHeld(); }

signals:
    void SingleTest();
    void StartSending();
    void StopSending();

private:
    void OnPressed();
    void OnReleased();
    void OnHoldTimer();
    void Emit(CTestIRPress::Action action);

    CTestIRPress m_press;
    QTimer m_holdTimer;
};

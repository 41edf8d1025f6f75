#pragma once

// The "Test IR" button's rule that tells a click from a press held down: a press starts a
// timer of HoldMs; a release before it elapsed is a click (one test send), while the timer
// elapsing with the button still down starts continuous sending, which the release stops.
//
// The window owns the real timer: it starts it when Press answers true, stops it on every
// release, and reports its elapsing with TimerElapsed. Each call answers what the dialog is to
// do, so a test drives the rule with calls alone.
class CTestIRPress {
public:
    enum class Action { None, SingleTest, StartSending, StopSending };

    static constexpr int HoldMs = 600;

    // The button went down; true when the hold timer is to start (not while already down).
    bool Press();
    // The button came up: a single test after a short press, the stop after a long one.
    Action Release();
    // The hold timer elapsed: sending starts when the button is still down. A late tick of a
    // timer stopped by a release does nothing.
    Action TimerElapsed();

    bool IsDown() const { return m_state != State::Up; }
    bool IsTimerRunning() const { return m_state == State::Timing; }
    bool IsHeld() const { return m_state == State::Held; }

private:
    enum class State { Up, Timing, Held };

    State m_state = State::Up;
};

/*
 * Walks the button through Up, Timing and Held; each call moves the state and answers the action
 * the dialog must take.
 */
#include "TestIRPress.h"

bool CTestIRPress::Press() {
    if (m_state != State::Up)
        return false;
    m_state = State::Timing;
    return true;
}

CTestIRPress::Action CTestIRPress::Release() {
    const State was = m_state;
    m_state = State::Up;
    switch (was) {
    case State::Timing:
        return Action::SingleTest;
    case State::Held:
        return Action::StopSending;
    case State::Up:
        break;
    }
    return Action::None;
}

CTestIRPress::Action CTestIRPress::TimerElapsed() {
    // Only a running timer counts, so a tick that arrives after a release finds Up and does
    // nothing.
    if (m_state != State::Timing)
        return Action::None;
    m_state = State::Held;
    return Action::StartSending;
}

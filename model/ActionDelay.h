/*
 * A delay action holds one unchecked wait time in seconds; a new delay waits zero.
 */
#pragma once

#include "Action.h"

// Waits before the next action.
class CActionDelay : public CAction {
    DECLARE_MODEL_CLASS(CActionDelay)
public:
    CActionDelay() = default;
    ~CActionDelay() override = default;

    float GetDelay() const { return m_fDelay; }
    void SetDelay(float seconds) { m_fDelay = seconds; }

private:
    float m_fDelay = 0.0f;
};

#pragma once

#include "Action.h"

// Sounds a beep. The model sets no ranges; the dialogs that create beeps do.
class CActionBeep : public CAction {
    DECLARE_MODEL_CLASS(CActionBeep)
public:
    CActionBeep() = default;
    ~CActionBeep() override = default;
    // Copies frequency, duration and volume.
    CActionBeep& operator=(const CActionBeep& other);

    std::int32_t GetFrequency() const { return m_nFrequency; }
    void SetFrequency(std::int32_t hertz) { m_nFrequency = hertz; }
    float GetDuration() const { return m_fDuration; }
    void SetDuration(std::int32_t seconds) { m_fDuration = static_cast<float>(seconds); }
    void SetDuration(float seconds) { m_fDuration = seconds; }
    float GetVolume() const { return m_fVolume; }
    void SetVolume(float volume) { m_fVolume = volume; }

private:
    std::int32_t m_nFrequency = 0;
    float m_fDuration = 0.0f;
    float m_fVolume = 0.0f;
};

#include "BeepDialogLogic.h"

#include "DialogText.h"
#include "Prompt.h"

#include <algorithm>
#include <cmath>

CBeepDialogLogic::CBeepDialogLogic(const CActionDialogs::Beep& beep) : m_beep(beep) {
    m_beep.volume = std::clamp(m_beep.volume, MinVolume, MaxVolume);
    ShowValues();
}

void CBeepDialogLogic::ShowValues() {
    m_frequencyText = std::to_string(m_beep.frequency);
    m_durationText = CDialogText::OneDecimal(m_beep.seconds);
    m_shownDurationText = m_durationText;
}

int CBeepDialogLogic::GetFrequencySliderPosition() const {
    int frequency = m_beep.frequency;
    CDialogText::ReadInt(m_frequencyText, frequency);
    return std::clamp(frequency, MinFrequency, MaxFrequency);
}

int CBeepDialogLogic::SnapFrequency(int position) {
    const int clamped = std::clamp(position, MinFrequency, MaxFrequency);
    return std::max(MinFrequency, clamped / FrequencySnap * FrequencySnap);
}

int CBeepDialogLogic::SnapVolume(int position) {
    return std::clamp(position, MinVolume, MaxVolume) / VolumeSnap * VolumeSnap;
}

void CBeepDialogLogic::MoveFrequencySlider(int position) {
    m_frequencyText = std::to_string(SnapFrequency(position));
}

void CBeepDialogLogic::MoveVolumeSlider(int position) {
    m_beep.volume = SnapVolume(position);
}

// A field that is no number, or out of range (reported), gets back the value it had, so
// that OK again never takes a value the user did not enter.
bool CBeepDialogLogic::Accept(CPrompt& prompt) {
    int frequency = 0;
    if (!CDialogText::ReadInt(m_frequencyText, frequency) || frequency < MinFrequency ||
        frequency > MaxFrequency) {
        if (CDialogText::ReadInt(m_frequencyText, frequency))
            prompt.Tell(FrequencyMessage, CDialogText::Caption, CPrompt::Icon::Warning);
        m_frequencyText = std::to_string(m_beep.frequency);
        return false;
    }
    // The field shows a duration between two tenths rounded; as shown it is the duration as
    // it was.
    double seconds = m_beep.seconds;
    if (m_durationText != m_shownDurationText) {
        if (!CDialogText::ReadDouble(m_durationText, seconds) || seconds < MinSeconds ||
            seconds > MaxSeconds) {
            if (CDialogText::ReadDouble(m_durationText, seconds))
                prompt.Tell(DurationMessage, CDialogText::Caption, CPrompt::Icon::Warning);
            m_durationText = m_shownDurationText;
            return false;
        }
        // The action keeps whole tenths: what is stored is what the field shows.
        seconds = std::round(seconds * 10) / 10;
    }
    m_beep.frequency = frequency;
    m_beep.seconds = seconds;
    m_durationText = CDialogText::OneDecimal(seconds);
    m_shownDurationText = m_durationText;
    return true;
}

float CBeepDialogLogic::ToTenths(double seconds) {
    return static_cast<float>(std::round(seconds * 10));
}

double CBeepDialogLogic::FromTenths(float tenths) {
    return static_cast<double>(tenths) * 0.1;
}

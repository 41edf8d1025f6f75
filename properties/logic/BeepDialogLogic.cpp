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

bool CBeepDialogLogic::Accept(CPrompt& prompt) {
    int frequency = 0;
    double seconds = 0;
    if (!CDialogText::ReadInt(m_frequencyText, frequency) ||
        !CDialogText::ReadDouble(m_durationText, seconds)) {
        ShowValues();
        return false;
    }
    if (frequency < MinFrequency || frequency > MaxFrequency) {
        prompt.Tell(FrequencyMessage, CDialogText::Caption, CPrompt::Icon::Warning);
        m_beep.frequency = std::clamp(frequency, MinFrequency, MaxFrequency);
        m_frequencyText = std::to_string(m_beep.frequency);
        return false;
    }
    m_beep.frequency = frequency;
    if (seconds < MinSeconds || seconds > MaxSeconds) {
        prompt.Tell(DurationMessage, CDialogText::Caption, CPrompt::Icon::Warning);
        m_beep.seconds = std::clamp(seconds, MinSeconds, MaxSeconds);
        m_durationText = CDialogText::OneDecimal(m_beep.seconds);
        return false;
    }
    // The action keeps whole tenths: what is stored is what the field shows.
    m_beep.seconds = std::round(seconds * 10) / 10;
    m_durationText = CDialogText::OneDecimal(m_beep.seconds);
    return true;
}

float CBeepDialogLogic::ToTenths(double seconds) {
    return static_cast<float>(std::round(seconds * 10));
}

double CBeepDialogLogic::FromTenths(float tenths) {
    return static_cast<double>(tenths) * 0.1;
}

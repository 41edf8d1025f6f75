#include "BeepDialogLogic.h"

#include "DialogText.h"
#include "NumberText.h"
#include "Prompt.h"

#include <algorithm>
#include <cmath>
#include <optional>

CBeepDialogLogic::CBeepDialogLogic(const CActionDialogs::Beep& beep) : m_beep(beep) {
    m_beep.volume = std::clamp(m_beep.volume, MinVolume, MaxVolume);
    ShowValues();
}

void CBeepDialogLogic::ShowValues() {
    m_frequencyText = std::to_string(m_beep.frequency);
    m_durationText = CNumberText::OneDecimal(m_beep.seconds);
    m_shownDurationText = m_durationText;
}

int CBeepDialogLogic::GetFrequencySliderPosition() const {
    const int frequency = CNumberText::ReadInt(m_frequencyText).value_or(m_beep.frequency);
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
    const std::optional<int> frequency = CNumberText::ReadInt(m_frequencyText);
    if (!frequency || *frequency < MinFrequency || *frequency > MaxFrequency) {
        if (frequency)
            prompt.Tell(FrequencyMessage, CDialogText::Caption, CPrompt::Icon::Warning);
        m_frequencyText = std::to_string(m_beep.frequency);
        return false;
    }
    // The field shows a duration between two tenths rounded; as shown it is the duration as
    // it was.
    double seconds = m_beep.seconds;
    if (m_durationText != m_shownDurationText) {
        const std::optional<double> typed = CNumberText::ReadDouble(m_durationText);
        if (!typed || *typed < MinSeconds || *typed > MaxSeconds) {
            if (typed)
                prompt.Tell(DurationMessage, CDialogText::Caption, CPrompt::Icon::Warning);
            m_durationText = m_shownDurationText;
            return false;
        }
        // The action keeps whole tenths: what is stored is what the field shows.
        seconds = CNumberText::Tenths(*typed);
    }
    m_beep.frequency = *frequency;
    m_beep.seconds = seconds;
    m_durationText = CNumberText::OneDecimal(seconds);
    m_shownDurationText = m_durationText;
    return true;
}

float CBeepDialogLogic::ToTenths(double seconds) {
    return static_cast<float>(std::round(seconds * 10));
}

double CBeepDialogLogic::FromTenths(float tenths) {
    return static_cast<double>(tenths) * 0.1;
}

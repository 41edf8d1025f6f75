#pragma once

#include "ActionDialogs.h"
#include "DialogText.h"

#include <string>

class CPrompt;

// What the beep dialog holds and checks: the frequency (typed or set by its slider), the
// volume (set by its slider) and the duration in seconds. The sliders only give round
// values; the frequency field takes any whole number in range.
class CBeepDialogLogic {
public:
    static constexpr int MinFrequency = 200;
    static constexpr int MaxFrequency = 8000;
    static constexpr int FrequencySnap = 100;
    static constexpr int FrequencyTick = 1000;
    static constexpr int MinVolume = 0;
    static constexpr int MaxVolume = 127;
    static constexpr int VolumeSnap = 42;
    static constexpr double MinSeconds = 0.1;
    static constexpr double MaxSeconds = 32.0;
    static constexpr const char* FrequencyMessage =
        "The given frequency is not correct.\nPlease Enter between 200 and 8000";
    static constexpr const char* DurationMessage = CDialogText::DurationMessage;

    explicit CBeepDialogLogic(const CActionDialogs::Beep& beep = {});

    const std::string& GetFrequencyText() const { return m_frequencyText; }
    void SetFrequencyText(const std::string& text) { m_frequencyText = text; }
    const std::string& GetDurationText() const { return m_durationText; }
    void SetDurationText(const std::string& text) { m_durationText = text; }
    int GetVolume() const { return m_beep.volume; }

    // Where the frequency slider stands for the typed frequency: the value within the
    // slider's range, or the last accepted frequency while the field holds no number.
    int GetFrequencySliderPosition() const;
    // A slider moved: its value, snapped down to the slider's step, becomes the field.
    void MoveFrequencySlider(int position);
    void MoveVolumeSlider(int position);
    static int SnapFrequency(int position);
    static int SnapVolume(int position);

    // OK pressed. A field that is no number, or out of range (reported through the prompt),
    // gets back its last good value and the dialog stays. True when the dialog may close;
    // GetBeep then answers the entered values (a duration whose text is unchanged exactly as
    // it was).
    bool Accept(CPrompt& prompt);
    const CActionDialogs::Beep& GetBeep() const { return m_beep; }

    // A beep action keeps its duration in whole tenths of a second.
    static float ToTenths(double seconds);
    static double FromTenths(float tenths);

private:
    void ShowValues();

    CActionDialogs::Beep m_beep;
    std::string m_frequencyText;
    std::string m_durationText;
    std::string m_shownDurationText;
};

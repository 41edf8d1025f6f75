#pragma once

#include "DialogText.h"

#include <string>

class CPrompt;
class CRegistry;

// What the delay dialog holds and checks: one field, the delay in seconds. The dialog falls
// back on the remembered delay, the text of the last delay added ("1.5 sec") kept in the
// settings.
class CDelayDialogLogic {
public:
    static constexpr const char* SettingName = "Action Delay";
    static constexpr double MinSeconds = 0.1;
    static constexpr double MaxSeconds = 32.0;
    static constexpr double FallbackSeconds = 0.5;
    static constexpr const char* DurationMessage = CDialogText::DurationMessage;

    // rememberedText is the setting's text; shown the value to show first, the remembered
    // delay when it is out of range (a new delay passes 0).
    CDelayDialogLogic(const std::string& rememberedText, double shown);

    // The remembered delay of a setting text: its leading number, 0.5 when that is 0 (a
    // missing setting) or no valid delay.
    static double RememberedDelay(const std::string& text);
    // The setting's text; empty without a settings store.
    static std::string ReadRemembered(const CRegistry* registry);
    // The text remembered after a delay was added: the list line without its "Delay ".
    static std::string RememberedText(double seconds);
    // Keeps that text in the settings; false when they refuse it.
    static bool Remember(CRegistry* registry, double seconds);

    const std::string& GetText() const { return m_text; }
    void SetText(const std::string& text) { m_text = text; }
    double GetRemembered() const { return m_remembered; }

    // OK pressed. Input that is no number, or out of range (reported through the prompt),
    // is replaced by the remembered delay. True when the dialog may close; GetSeconds then
    // answers the entered delay, or the delay shown first, exactly, while its text is
    // unchanged.
    bool Accept(CPrompt& prompt);
    double GetSeconds() const { return m_seconds; }

private:
    static bool InRange(double seconds);
    void ShowRemembered();

    double m_remembered;
    double m_seconds;
    std::string m_text;
    std::string m_shownText;
};

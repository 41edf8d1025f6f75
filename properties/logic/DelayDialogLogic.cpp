/*
 * Keeps the delay field's text and decides when the delay dialog may close, putting the remembered
 * delay from the settings back into the field after bad input.
 */
#include "DelayDialogLogic.h"

#include "NumberText.h"
#include "Prompt.h"
#include "Registry.h"

#include <optional>

CDelayDialogLogic::CDelayDialogLogic(const std::string& rememberedText, double shown)
    : m_remembered(RememberedDelay(rememberedText)),
      m_seconds(InRange(shown) ? shown : m_remembered), m_text(CNumberText::OneDecimal(m_seconds)),
      m_shownText(m_text) {}

bool CDelayDialogLogic::InRange(double seconds) {
    return seconds >= MinSeconds && seconds <= MaxSeconds;
}

double CDelayDialogLogic::RememberedDelay(const std::string& text) {
    const double seconds = CNumberText::LeadingNumber(text);
    // A hand-edited setting out of range would otherwise be offered again after every
    // refusal.
    return InRange(seconds) ? seconds : FallbackSeconds;
}

std::string CDelayDialogLogic::ReadRemembered(const CRegistry* registry) {
    return registry ? registry->GetRegistryText(SettingName) : std::string();
}

std::string CDelayDialogLogic::RememberedText(double seconds) {
    return CNumberText::OneDecimal(seconds) + " sec";
}

bool CDelayDialogLogic::Remember(CRegistry* registry, double seconds) {
    return registry && registry->SaveRegistryText(SettingName, RememberedText(seconds));
}

void CDelayDialogLogic::ShowRemembered() {
    m_text = CNumberText::OneDecimal(m_remembered);
}

bool CDelayDialogLogic::Accept(CPrompt& prompt) {
    // The field shows a delay between two tenths rounded; as shown it is the delay as it was.
    if (m_text == m_shownText)
        return true;
    const std::optional<double> seconds = CNumberText::ReadDouble(m_text);
    if (!seconds) {
        // Text that is no number gets no message; the field just shows the remembered delay.
        ShowRemembered();
        return false;
    }
    if (!InRange(*seconds)) {
        prompt.Tell(DurationMessage, CDialogText::Caption, CPrompt::Icon::Warning);
        ShowRemembered();
        return false;
    }
    m_seconds = *seconds;
    return true;
}

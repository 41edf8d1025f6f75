/*
 * Keeps the text of the last delay in the registry setting when a registry is given, and in memory
 * in any case. GetSeconds reads the number the stored text begins with.
 */
#include "RememberedDelay.h"

#include "Registry.h"

#include <charconv>
#include <cmath>

double CRememberedDelay::LeadingNumber(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return 0.0;
    // std::from_chars does not accept a leading '+', so it is skipped here; for example, " +1.5
    // sec" gives 1.5.
    if (text[start] == '+')
        ++start;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    // No number, or one that is not finite, gives 0.
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

std::string CRememberedDelay::GetText() const {
    // A store that is not installed keeps nothing: the text of this session then counts.
    if (m_registry && m_registry->HasRegistryValue(SettingName))
        return m_registry->GetRegistryText(SettingName);
    return m_text;
}

double CRememberedDelay::GetSeconds() const {
    const double seconds = LeadingNumber(GetText());
    // A text reading 0, such as "0 sec", also falls back to 0.5 seconds.
    return seconds == 0.0 ? 0.5 : seconds;
}

void CRememberedDelay::RememberLine(const std::string& lineText) {
    static const std::string prefix = "Delay ";
    // For example, "Delay 2 sec" is stored as "2 sec"; a line without the prefix is stored whole.
    const std::string text =
        lineText.rfind(prefix, 0) == 0 ? lineText.substr(prefix.size()) : lineText;
    m_text = text;
    if (m_registry)
        m_registry->SaveRegistryText(SettingName, text);
}

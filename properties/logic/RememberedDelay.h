#pragma once

#include <string>

class CRegistry;

// The delay the delay dialog shows first: the text of the last delay added or edited (such
// as "1.5 sec"), kept in the setting "Action Delay", or in memory without a settings store.
class CRememberedDelay {
public:
    static constexpr const char* SettingName = "Action Delay";

    explicit CRememberedDelay(CRegistry* registry) : m_registry(registry) {}

    // The number the text begins with; 0.5 when that is 0 or there is none.
    double GetSeconds() const;
    std::string GetText() const;
    // Remembers the text of a delay's line after its leading "Delay ".
    void RememberLine(const std::string& lineText);
    // The number a text begins with (leading blanks skipped); 0 when there is none.
    static double LeadingNumber(const std::string& text);

private:
    CRegistry* m_registry;
    std::string m_text;
};

#pragma once

#include "ComPort.h"

#include <string>
#include <vector>

class CConnectionSetting;

// What the connection dialog shows and stores: one entry "COM<n>" per port, or the single
// entry "No ports found"; on opening the chosen port is selected (the first entry when none
// is chosen or it is gone); OK stores the selected port.
class CConnectionChoice {
public:
    static constexpr const char* NoPortsText = "No ports found";

    struct Entry {
        std::string text;
        int number = 0; // 0 for "No ports found"
    };

    CConnectionChoice(const CComPort& ports, const CConnectionSetting& setting);

    const std::vector<Entry>& GetEntries() const { return m_entries; }
    int GetSelection() const { return m_selection; }
    // Ignored out of range.
    void Select(int index);
    // Stores the selected port; "No ports found" leaves the setting as it was, so a remote
    // unplugged for a moment does not lose its port.
    void OnOK() const;

private:
    const CComPort& m_ports;
    const CConnectionSetting& m_setting;
    std::vector<Entry> m_entries;
    int m_selection = 0;
};

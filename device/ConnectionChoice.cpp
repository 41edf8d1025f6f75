/*
 * Builds the connection dialog's entries from the port list, selects the stored port and, on OK,
 * writes the selected port back to the setting. The ports and the setting are held by reference,
 * so both must outlive this object.
 */
#include "ConnectionChoice.h"

#include "ConnectionSetting.h"

CConnectionChoice::CConnectionChoice(const CComPort& ports, const CConnectionSetting& setting)
    : m_ports(ports), m_setting(setting) {
    for (const CComPort::Port& port : ports.GetPorts())
        m_entries.push_back({port.label, port.number});
    if (m_entries.empty()) {
        m_entries.push_back({NoPortsText, 0});
        return;
    }
    const int chosen = setting.GetPort(ports);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // A stored number below 1 matches no entry, so the first entry stays selected.
        if (chosen >= 1 && m_entries[i].number == chosen)
            m_selection = static_cast<int>(i);
    }
}

void CConnectionChoice::Select(int index) {
    if (index >= 0 && index < static_cast<int>(m_entries.size()))
        m_selection = index;
}

void CConnectionChoice::OnOK() const {
    const int number = m_entries[static_cast<std::size_t>(m_selection)].number;
    for (const CComPort::Port& port : m_ports.GetPorts()) {
        if (port.number == number)
            m_setting.Store(port);
    }
}

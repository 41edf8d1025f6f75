/*
 * Reads and writes the chosen port in the registry. A stored device path takes precedence over the
 * stored number. Without a registry, the reads give 0 or empty and Store does nothing.
 */
#include "ConnectionSetting.h"

#include "Registry.h"

int CConnectionSetting::GetPort(const CComPort& ports) const {
    if (!m_registry)
        return 0;
    const std::string device = m_registry->GetRegistryText(DeviceSetting);
    if (!device.empty())
        return ports.GetPortNumber(device);
    return m_registry->GetRegistryValue(NumberSetting);
}

std::string CConnectionSetting::GetMissingDevice(const CComPort& ports) const {
    if (!m_registry)
        return {};
    const std::string device = m_registry->GetRegistryText(DeviceSetting);
    // A stored path that the list maps to 0 is returned as missing; a path the list finds, or no
    // path at all, gives empty.
    return device.empty() || ports.GetPortNumber(device) != 0 ? std::string() : device;
}

void CConnectionSetting::Store(const CComPort::Port& port) const {
    if (!m_registry)
        return;
    m_registry->SaveRegistryValue(NumberSetting, port.number);
    m_registry->SaveRegistryText(DeviceSetting, port.devicePath);
}

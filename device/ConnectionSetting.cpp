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

void CConnectionSetting::Store(const CComPort::Port& port) const {
    if (!m_registry)
        return;
    m_registry->SaveRegistryValue(NumberSetting, port.number);
    m_registry->SaveRegistryText(DeviceSetting, port.devicePath);
}

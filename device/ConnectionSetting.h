#pragma once

#include "ComPort.h"

#include <string>

class CRegistry;

// The chosen serial port as settings: "Connection" holds its number (below 1: none chosen)
// and "Connection Device" its device path. The path decides when both are set, so that the
// choice stays with its device when ports come and go and the numbers shift.
class CConnectionSetting {
public:
    static constexpr const char* NumberSetting = "Connection";
    static constexpr const char* DeviceSetting = "Connection Device";

    // registry may be null: nothing is chosen then.
    explicit CConnectionSetting(const CRegistry* registry) : m_registry(registry) {}

    // The number of the chosen port in this list: the stored device's number, 0 when that
    // device is gone; the stored number when no device path is stored.
    int GetPort(const CComPort& ports) const;
    // The stored device path when this list does not hold it (the device is gone); empty when
    // the list holds it or none is stored.
    std::string GetMissingDevice(const CComPort& ports) const;
    void Store(const CComPort::Port& port) const;

private:
    const CRegistry* m_registry;
};

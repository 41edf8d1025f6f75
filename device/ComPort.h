#pragma once

#include <string>
#include <vector>

class CPortSource;
class CRegistry;

// The serial ports the remote may be on, numbered from 1 and shown as "COM<number>": the
// machine's serial ports sorted by device path (at most 15), then the existing device paths
// listed in the setting "Extra Ports" (separated by ";"), such as the pseudo-terminal of
// the virtual remote. A number is only meaningful with the list it came from; the
// "Connection Device" setting keeps the path so the choice survives a changed list.
class CComPort {
public:
    static constexpr int MaxSerialPorts = 15;
    static constexpr const char* ExtraPortsSetting = "Extra Ports";

    struct Port {
        int number = 0;
        std::string label;
        std::string devicePath;
    };

    // Enumerates at once; registry may be null (no extra ports).
    CComPort(const CPortSource& source, const CRegistry* registry);

    // Reads the ports again.
    void Enumerate();
    int GetNumOfPorts() const { return static_cast<int>(m_ports.size()); }
    // The port number of the entry at index; 0 out of range.
    int GetPort(int index) const;
    const std::vector<Port>& GetPorts() const { return m_ports; }

    // The device path of a port number; empty when the list has no such port.
    std::string GetDevicePath(int number) const;
    // The number of a device path; 0 when it is not in the list.
    int GetPortNumber(const std::string& devicePath) const;

    static std::string Label(int number);

private:
    void Add(const std::string& devicePath);

    const CPortSource& m_source;
    const CRegistry* m_registry;
    std::vector<Port> m_ports;
};

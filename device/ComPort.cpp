/*
 * Numbers the ports in list order: the source's serial paths sorted, deduplicated and capped, then
 * the registry's extra paths that exist; lookups scan the list linearly.
 */
#include "ComPort.h"

#include "PortSource.h"
#include "Registry.h"

#include <QString>
#include <QStringList>
#include <algorithm>

CComPort::CComPort(const CPortSource& source, const CRegistry* registry)
    : m_source(source), m_registry(registry) {
    Enumerate();
}

std::string CComPort::Label(int number) {
    return "COM" + std::to_string(number);
}

void CComPort::Add(const std::string& devicePath) {
    // Drops empty paths and paths already listed, so numbers stay 1 to count without gaps.
    if (devicePath.empty() || GetPortNumber(devicePath) != 0)
        return;
    const int number = GetNumOfPorts() + 1;
    m_ports.push_back({number, Label(number), devicePath});
}

void CComPort::Enumerate() {
    m_ports.clear();
    std::vector<std::string> serial = m_source.GetSerialPorts();
    // std::unique only removes adjacent repeats, so sorting comes first; paths b, a, b become COM1
    // a and COM2 b.
    std::sort(serial.begin(), serial.end());
    serial.erase(std::unique(serial.begin(), serial.end()), serial.end());
    // Only the serial ports are capped; extra ports are added after them and may number above 15.
    if (serial.size() > MaxSerialPorts)
        serial.resize(MaxSerialPorts);
    for (const std::string& path : serial)
        Add(path);
    if (!m_registry)
        return;
    const QString extra = QString::fromStdString(m_registry->GetRegistryText(ExtraPortsSetting));
    // SkipEmptyParts ignores ";;" and a trailing ";"; whitespace around each path is trimmed.
    for (const QString& entry : extra.split(';', Qt::SkipEmptyParts)) {
        const std::string path = entry.trimmed().toStdString();
        if (!path.empty() && m_source.Exists(path))
            Add(path);
    }
}

int CComPort::GetPort(int index) const {
    if (index < 0 || index >= GetNumOfPorts())
        return 0;
    return m_ports[static_cast<std::size_t>(index)].number;
}

std::string CComPort::GetDevicePath(int number) const {
    for (const Port& port : m_ports) {
        if (port.number == number)
            return port.devicePath;
    }
    return {};
}

int CComPort::GetPortNumber(const std::string& devicePath) const {
    for (const Port& port : m_ports) {
        if (port.devicePath == devicePath)
            return port.number;
    }
    return 0;
}

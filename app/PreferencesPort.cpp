/*
 * Lists the serial ports found now, turns typed text into a device path, checks a path against the
 * file system and stores the chosen port in the settings. Each listing builds a fresh CComPort
 * from the source and the registry, so entries follow the machine's ports and the stored extra
 * ports as they are at that moment. Store writes both the device path and its port number; a path
 * the list lacks is first appended to the extra ports and numbered after the ports listed now.
 */
#include "PreferencesPort.h"

#include "ComPort.h"
#include "ConnectionSetting.h"
#include "Registry.h"

#include <QString>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

std::vector<CPreferencesPort::Entry> CPreferencesPort::Entries() const {
    std::vector<Entry> entries;
    const CComPort ports(m_source, m_registry);
    for (const CComPort::Port& port : ports.GetPorts())
        entries.push_back({port.label + "  " + port.devicePath, port.label, port.devicePath});
    return entries;
}

// Without a registry no port can be stored, so none is chosen.
std::string CPreferencesPort::Current() const {
    if (!m_registry)
        return {};
    const std::string device = m_registry->GetRegistryText(CConnectionSetting::DeviceSetting);
    if (!device.empty())
        return device;
    // With no device path stored, the stored port number is looked up in the current list to get
    // its path.
    const CComPort ports(m_source, m_registry);
    return ports.GetDevicePath(CConnectionSetting(m_registry).GetPort(ports));
}

std::string CPreferencesPort::PathOf(const std::string& typed) const {
    // Trimmed first, so " COM2 " still matches the label "COM2"; text matching no entry comes back
    // trimmed as the path.
    const std::string text = QString::fromStdString(typed).trimmed().toStdString();
    for (const Entry& entry : Entries()) {
        if (text == entry.text || text == entry.label)
            return entry.devicePath;
    }
    return text;
}

std::string CPreferencesPort::Problem(const std::string& path) {
    if (path.empty())
        return {};
    const std::string quoted = "\"" + path + "\"";
    // The extra ports are a list separated by ";".
    if (path.find_first_of(";\r\n") != std::string::npos)
        return "The port " + quoted + " holds a \";\" or a line break.";
    struct stat status {};
    // ENOENT and ENOTDIR mean nothing is at the path; any other failure, such as a refused
    // permission, is reported with its system message.
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return "The port " + quoted + " does not exist.";
        return "The port " + quoted + " cannot be looked at: " + std::strerror(errno) + ".";
    }
    // Serial ports and pseudo-terminals are character devices; a plain file or folder is refused.
    if (!S_ISCHR(status.st_mode))
        return "The port " + quoted + " is not a serial port: it is not a character device.";
    return {};
}

bool CPreferencesPort::Store(const std::string& path) const {
    return Store(CComPort(m_source, m_registry), m_registry, path);
}

bool CPreferencesPort::Store(const CComPort& ports, const CRegistry* registry,
                             const std::string& path) {
    if (!registry)
        return false;
    // No port clears the stored path and sets the number to 0.
    if (path.empty())
        return registry->SaveRegistryText(CConnectionSetting::DeviceSetting, "") &&
               registry->SaveRegistryValue(CConnectionSetting::NumberSetting, 0);
    int number = ports.GetPortNumber(path);
    // A number of 0 is taken to mean the path is not in the list now.
    if (number == 0) {
        // Extra ports follow every port listed now, so the path is numbered last.
        std::string extra = registry->GetRegistryText(CComPort::ExtraPortsSetting);
        // "/dev/a" becomes "/dev/a;/dev/b", "/dev/a;" also becomes "/dev/a;/dev/b", and an empty
        // list becomes "/dev/b".
        extra += (extra.empty() || extra.back() == ';' ? "" : ";") + path;
        if (!registry->SaveRegistryText(CComPort::ExtraPortsSetting, extra))
            return false;
        // With three ports listed, the new path gets number 4.
        number = ports.GetNumOfPorts() + 1;
    }
    // The number is written only after the path was written.
    return registry->SaveRegistryText(CConnectionSetting::DeviceSetting, path) &&
           registry->SaveRegistryValue(CConnectionSetting::NumberSetting, number);
}

#pragma once

#include <string>
#include <vector>

class CComPort;
class CPortSource;
class CRegistry;

// The serial port of the remote as the preferences and the connection dialog offer it: one of
// the ports found (the machine's and the extra ports of the settings), or any device path
// typed in, such as a "/dev/serial/by-id/..." name or the virtual remote's pseudo-terminal. A
// typed path is checked before it is stored and joins the extra ports, so that the port list
// numbers it from then on and the next device command uses it.
class CPreferencesPort {
public:
    struct Entry {
        std::string text;  // "COM1  /dev/ttyS0"
        std::string label; // "COM1"
        std::string devicePath;
    };

    // source and registry must outlive this; registry may be null (nothing is stored).
    CPreferencesPort(const CPortSource& source, const CRegistry* registry)
        : m_source(source), m_registry(registry) {}

    std::vector<Entry> Entries() const;
    // The device path of the chosen port as stored, even when it is gone now; empty when none.
    std::string Current() const;
    // The device path a typed text names: an entry's text or label ("COM2") gives its path,
    // other text is the path itself.
    std::string PathOf(const std::string& typed) const;
    // Why a device path cannot be the port, naming it; empty when it can. An empty path (no
    // port) can.
    static std::string Problem(const std::string& path);
    // Stores the path as the chosen port (an empty path: none); false when the settings refuse.
    bool Store(const std::string& path) const;
    // The same with the port list as it is now; a path it lacks joins the extra ports.
    static bool Store(const CComPort& ports, const CRegistry* registry, const std::string& path);

private:
    const CPortSource& m_source;
    const CRegistry* m_registry;
};

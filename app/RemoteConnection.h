#pragma once

#include "CommunicatorVorn.h"
#include "ConnectedRemote.h"
#include "PortSource.h"
#include "SerialDeviceLink.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

class CAppContext;
class CComPort;

// The remote as the editor reaches it, for as long as the main window lives: the serial
// link, the communicator (with the application's prompt and trace log) and the identity of
// the remote last seen. The port is the one chosen in the connection dialog; Refresh reads
// the port list and that choice again before each command, so a port plugged in or chosen
// meanwhile is used.
//
// Threads: Refresh runs on the window's thread between jobs; the workers read the port and
// its device path through the communicator and the link while a job runs. On destruction a
// job still running is cancelled and waited for, since it uses the link and communicator.
class CRemoteConnection {
public:
    // source: where the ports come from; the machine's serial ports when null.
    explicit CRemoteConnection(CAppContext& app, std::unique_ptr<CPortSource> source = nullptr,
                               CSerialDeviceLink::Options options = {});
    ~CRemoteConnection();
    CRemoteConnection(const CRemoteConnection&) = delete;
    CRemoteConnection& operator=(const CRemoteConnection&) = delete;

    // Reads the ports and the chosen port ("Connection", "Connection Device") again. A chosen
    // port whose device is gone is told as missing by the communicator, and the remote last
    // seen there is forgotten.
    void Refresh();
    // The device path of the chosen port when it is gone; empty otherwise.
    std::string MissingPort() const;
    // The chosen port's number; below 1 when none is chosen (or it is gone).
    int Port() const { return m_port.load(); }
    std::string DevicePath(int port) const;

    CSerialDeviceLink& Link() { return m_link; }
    CCommunicatorVorn& Communicator() { return m_communicator; }
    CConnectedRemote& Remote() { return m_remote; }
    const CPortSource& Source() const { return *m_source; }

private:
    CAppContext& m_app;
    std::unique_ptr<CPortSource> m_source;
    mutable std::mutex m_portsMutex;
    std::unique_ptr<CComPort> m_ports; // guarded by m_portsMutex
    std::string m_missing;             // guarded by m_portsMutex
    std::atomic<int> m_port{0};
    CConnectedRemote m_remote;
    CSerialDeviceLink m_link;
    CCommunicatorVorn m_communicator;
};

#pragma once

#include "CommunicatorVorn.h"
#include "ConnectedRemote.h"
#include "SerialDeviceLink.h"
#include "SystemPortSource.h"

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class CCliSession;
class CComPort;
class CRegistry;

// The remote as the device commands reach it: the port, the serial link and the
// communicator, with the session's prompt and trace log.
//
// The port comes from the option "--port PORT": a number of the port list (`tessaro-cli
// ports`), or else a device path ("/dev/ttyUSB0", the pseudo-terminal of the virtual remote,
// "ttyLINK" in the current folder).
// Without it the port chosen in the editor's settings ("Connection") is used; with none
// chosen the commands stop with the editor's set-up message.
class CDeviceConnection {
public:
    // The options a device command takes, taken out of its arguments.
    struct Options {
        std::string port;
        // How long the remote needs to restart after a download before it takes commands.
        std::chrono::milliseconds settle{8000};
    };
    // Removes the options from args; false with the reason on err when one is malformed.
    static bool TakeOptions(std::vector<std::string>& args, Options& options, std::ostream& err);

    CDeviceConnection(CCliSession& session, const Options& options);
    ~CDeviceConnection();
    CDeviceConnection(const CDeviceConnection&) = delete;
    CDeviceConnection& operator=(const CDeviceConnection&) = delete;

    CSerialDeviceLink& Link() { return m_link; }
    CCommunicatorVorn& Communicator() { return m_communicator; }
    CConnectedRemote& Remote() { return m_remote; }
    int Port() const { return m_port; }
    const Options& GetOptions() const { return m_options; }

private:
    std::string DevicePath(int port) const;

    Options m_options;
    CSystemPortSource m_source;
    std::unique_ptr<CRegistry> m_registry;
    std::unique_ptr<CComPort> m_ports;
    int m_port = 0;
    std::string m_directPath;
    CConnectedRemote m_remote;
    CSerialDeviceLink m_link;
    CCommunicatorVorn m_communicator;
};

#pragma once

#include "DeviceConnection.h"

#include <string>

class CActionIRCode;
class CCliSession;

// The connected remote the emulator sends its IR codes through: a port of the port list or a
// device path, as the command-line tool's "--port" takes it.
class CEmulatorLink {
public:
    CEmulatorLink(CCliSession& session, const std::string& port);

    // Sends one code as a test send; answers why it was not sent, empty when it was. Codes of
    // the IR code database carry no bytes here and are not sent.
    std::string Send(const CActionIRCode& code);

private:
    CDeviceConnection m_connection;
};

/*
 * Sends one IR code action through a device connection opened on the given port and answers why it
 * was not sent. The reasons are: a code with no bytes, a port number below 1, or the link's own
 * error code turned into text by CDeviceLinkErrors.
 */
#include "EmulatorLink.h"

#include "ActionIRCode.h"
#include "DeviceLinkErrors.h"

namespace {

// The remote's mode for a single send, as the IR code dialog's test uses.
constexpr int TestSendMode = 5;

CDeviceConnection::Options PortOption(const std::string& port) {
    CDeviceConnection::Options options;
    options.port = port;
    return options;
}

} // namespace

CEmulatorLink::CEmulatorLink(CCliSession& session, const std::string& port)
    : m_connection(session, PortOption(port)) {}

std::string CEmulatorLink::Send(const CActionIRCode& code) {
    const std::vector<std::uint8_t>& bytes = code.GetCode().GetElements();
    if (bytes.empty())
        return "a code of the IR code database";
    if (m_connection.Port() < 1)
        return "no such port";
    if (!m_connection.Link().ZT4700_SendIRCode(TestSendMode, bytes, m_connection.Port()))
        return CDeviceLinkErrors::Text(m_connection.Link().ZT4700_GetLastError());
    // An empty text means the code was sent, which is what the simulation's IR sender expects.
    return {};
}

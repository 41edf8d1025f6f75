/*
 * Takes the device options out of a command's arguments and sets up the connection to the remote.
 * The constructor chooses a port from the option or from the editor's stored setting. DevicePath,
 * which the link calls with a port number, turns that number into a device path.
 */
#include "DeviceConnection.h"

#include "CliSession.h"
#include "ComPort.h"
#include "ConnectionSetting.h"
#include "ProgramName.h"
#include "Registry.h"
#include "Version.h"

#include <charconv>

namespace {

// Accepts only an integer filling the whole text: "12" passes, while "12ms", " 12", "+12" and ""
// fail, and so does a number beyond long long.
bool ParseNumber(const std::string& text, long long& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end;
}

} // namespace

bool CDeviceConnection::TakeOptions(std::vector<std::string>& args, Options& options,
                                    std::ostream& err) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Every other argument, unknown options included, keeps its order for the command's own
        // argument check.
        if (arg != "--port" && arg != "--settle") {
            rest.push_back(arg);
            continue;
        }
        // An option given as the last argument has no value, so parsing stops with an error.
        if (i + 1 >= args.size()) {
            err << CProgramName::Get() << ": " << arg << " needs a value\n";
            return false;
        }
        // The next argument is taken as the value whatever it is, so "--port --settle" sets the
        // port to "--settle".
        const std::string& value = args[++i];
        long long milliseconds = 0;
        if (arg == "--port") {
            options.port = value;
        } else if (ParseNumber(value, milliseconds) && milliseconds >= 0 &&
                   milliseconds <= 600000) {
            options.settle = std::chrono::milliseconds(milliseconds);
        } else {
            err << CProgramName::Get() << ": --settle takes milliseconds from 0 to 600000, not \""
                << value << "\"\n";
            return false;
        }
    }
    args = std::move(rest);
    return true;
}

// A number is looked up in the port list; anything else is a device path, used as it is (as
// port 1), also a name in the current folder; without the
// option the editor's setting decides.
CDeviceConnection::CDeviceConnection(CCliSession& session, const Options& options)
    : m_options(options), m_registry(std::make_unique<CRegistry>(TESSARO_PRODUCT_VERSION)),
      m_ports(std::make_unique<CComPort>(m_source, m_registry.get())),
      m_link([this](int port) { return DevicePath(port); }),
      m_communicator(
          m_link, session.App().GetPrompt(), session.App().GetTraceLog(), [this] { return m_port; },
          m_remote) {
    long long number = 0;
    if (!options.port.empty() && !ParseNumber(options.port, number)) {
        m_directPath = options.port;
        m_port = 1;
    } else if (!options.port.empty()) {
        // "--port 3" gives port 3, while "--port 0" or "--port 5000" gives port 0.
        m_port = number > 0 && number <= 1000 ? static_cast<int>(number) : 0;
    } else if (m_registry->IsInstalled()) {
        m_port = CConnectionSetting(m_registry.get()).GetPort(*m_ports);
    }
}

CDeviceConnection::~CDeviceConnection() = default;

std::string CDeviceConnection::DevicePath(int port) const {
    // A direct path answers only for port 1, which the constructor selected; any other port gives
    // an empty path.
    if (!m_directPath.empty())
        return port == 1 ? m_directPath : std::string();
    return m_ports->GetDevicePath(port);
}

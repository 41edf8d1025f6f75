/*
 * Turns the installer's arguments into either a listing or a download. --list and --yes are
 * removed first, and a line that is then empty lists the layout and the ports. --list beside other
 * arguments, or a missing --port value, is a usage error with exit code 2. A download runs only
 * after Confirm, unless --yes was given.
 */
#include "InstallerCli.h"

#include "InstallCommand.h"
#include "PortsCommand.h"

#include <QtGlobal>
#include <algorithm>

namespace {

// Takes a switch out of args; true when it was there.
bool TakeSwitch(std::vector<std::string>& args, const std::string& name) {
    const auto found = std::find(args.begin(), args.end(), name);
    if (found == args.end())
        return false;
    args.erase(found);
    return true;
}

// Returns an empty string when the name is absent or comes last, so "--port" with nothing after it
// is a usage error.
std::string ValueAfter(const std::vector<std::string>& args, const std::string& name) {
    const auto found = std::find(args.begin(), args.end(), name);
    return found != args.end() && found + 1 != args.end() ? *(found + 1) : std::string();
}

} // namespace

bool CInstallerCli::WantsWindow(const std::vector<std::string>& args) {
    // Any argument means the command line, even when a display is available.
    return args.empty() && (!qEnvironmentVariableIsEmpty("DISPLAY") ||
                            !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                            !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"));
}

int CInstallerCli::Run(std::vector<std::string> args, std::istream& in, std::ostream& out,
                       std::ostream& err) const {
    const bool list = TakeSwitch(args, "--list");
    const bool yes = TakeSwitch(args, "--yes");
    if (args.empty())
        return List(out, err);
    if (list) {
        err << Usage;
        return 2;
    }
    const std::string port = ValueAfter(args, "--port");
    if (port.empty()) {
        err << Usage;
        return 2;
    }
    if (!yes && !Confirm(port, in, err))
        return 1;
    // The command receives the remaining arguments, with --port and any --settle still in them and
    // --yes already removed.
    return CInstallCommand(m_layout).Run(args, out, err);
}

int CInstallerCli::List(std::ostream& out, std::ostream& err) const {
    out << "Configuration: " << m_layout.configurationName << "\n"
        << "Distributor: " << m_layout.distributor << "\n"
        << "Comments: " << m_layout.comments << "\n"
        << "Ports:\n";
    return CPortsCommand().Run({}, out, err);
}

bool CInstallerCli::Confirm(const std::string& port, std::istream& in, std::ostream& err) const {
    err << "Download " << m_layout.configurationName << " into the remote on " << port << "? [y/N] "
        << std::flush;
    std::string answer;
    std::getline(in, answer);
    // Only y, Y or yes agree; an empty line or ended input declines.
    if (answer == "y" || answer == "Y" || answer == "yes")
        return true;
    err << "Nothing was downloaded.\n";
    return false;
}

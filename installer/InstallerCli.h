#pragma once

#include "InstallerLayout.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The installer's command-line form, over the layout read from the installer's own file:
//   (nothing) or --list     the distributor, the comments and the ports
//   --port PORT [--yes]     downloads the configuration into the remote on PORT, after a
//                           question on the input unless --yes answers it
// "--settle MS" sets how long the remote needs to restart, as for the editor's tools.
class CInstallerCli {
public:
    static constexpr const char* Usage =
        "usage: tessaro-installer [--list] | --port PORT [--yes] [--settle MS]\n";

    explicit CInstallerCli(const CInstallerLayout& layout) : m_layout(layout) {}

    // Whether the installer opens its window: run without arguments where a display is (the
    // environment names one, or a Qt platform). Otherwise the command line answers.
    static bool WantsWindow(const std::vector<std::string>& args);

    // The exit code: 0 done, 1 failed or declined, 2 bad arguments.
    int Run(std::vector<std::string> args, std::istream& in, std::ostream& out,
            std::ostream& err) const;

private:
    int List(std::ostream& out, std::ostream& err) const;
    bool Confirm(const std::string& port, std::istream& in, std::ostream& err) const;

    const CInstallerLayout& m_layout;
};

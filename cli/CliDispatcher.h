#pragma once

#include "CliCommand.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The command line of `tessaro-cli`: "--version", "--help", or a command name followed by
// its arguments.
class CCliDispatcher {
public:
    CCliDispatcher();

    // args are the arguments after the program name.
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    // Whether the command the arguments name needs a graphical application object.
    bool NeedsGraphics(const std::vector<std::string>& args) const;

private:
    void PrintUsage(std::ostream& stream) const;
    CCliCommand* Find(const std::string& name) const;

    std::vector<std::unique_ptr<CCliCommand>> m_commands;
};

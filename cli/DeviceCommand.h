#pragma once

#include "CliCommand.h"
#include "DeviceConnection.h"

#include <functional>

class CCliSession;

// A command that talks to the remote: it takes the device options ("--port", "--settle"),
// checks its own arguments, and runs with a session and a connection to the remote. While a
// transfer runs, a terminal shows a progress line.
class CDeviceCommand : public CCliCommand {
public:
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) final;

    // "<job name> <progress>%" for the progress line, read while a transfer runs.
    static std::string ProgressText(const CDeviceLink& link);

protected:
    // How many arguments remain once the options are taken out.
    virtual std::size_t ArgumentCount() const = 0;
    virtual int RunOnRemote(const std::vector<std::string>& args, CCliSession& session,
                            CDeviceConnection& connection, std::ostream& out,
                            std::ostream& err) = 0;
    // Runs a transfer with the progress line shown on a terminal.
    static bool WithProgress(CDeviceConnection& connection, std::ostream& err,
                             const std::function<bool()>& transfer);
};

#pragma once

#include "CliCommand.h"
#include "DeviceConnection.h"
#include "ProgressType.h"

#include <memory>

class CCliSession;
class CWorkerThread;

// A command that talks to the remote: it takes the device options ("--port", "--settle"),
// checks its own arguments, and runs with a session and a connection to the remote. A
// transfer runs as a background job, as in the editor; while it runs, a terminal shows a
// progress line.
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
    // Runs the transfer's worker until it ends; true when it succeeded.
    static bool RunJob(CDeviceConnection& connection, std::ostream& err, CProgressType::Type type,
                       std::unique_ptr<CWorkerThread> worker);
};

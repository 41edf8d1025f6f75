#include "DeviceCommand.h"

#include "CliSession.h"
#include "ProgressLine.h"

int CDeviceCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    std::vector<std::string> rest = args;
    CDeviceConnection::Options options;
    if (!CDeviceConnection::TakeOptions(rest, options, err) ||
        !ExpectArguments(rest, ArgumentCount(), err))
        return UsageError;
    CCliSession session(err);
    if (!session.IsValid())
        return Failure;
    CDeviceConnection connection(session, options);
    return RunOnRemote(rest, session, connection, out, err);
}

std::string CDeviceCommand::ProgressText(const CDeviceLink& link) {
    const std::string job = link.Vorn_GetJobName();
    return (job.empty() ? std::string("Working") : job) + " " +
           std::to_string(link.Dvlink_GetProgress()) + "%";
}

bool CDeviceCommand::WithProgress(CDeviceConnection& connection, std::ostream& err,
                                  const std::function<bool()>& transfer) {
    const CProgressLine line(err, CProgressLine::IsTerminal(),
                             [&connection] { return ProgressText(connection.Link()); });
    return transfer();
}

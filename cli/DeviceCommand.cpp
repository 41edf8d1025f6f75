#include "DeviceCommand.h"

#include "CliSession.h"
#include "CompletionEvent.h"
#include "ProgressController.h"
#include "ProgressLine.h"
#include "WorkerThread.h"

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

// The job ends before the connection it uses does: the worker has left the link once it
// signalled, and its thread is waited for.
bool CDeviceCommand::RunJob(CDeviceConnection& connection, std::ostream& err,
                            CProgressType::Type type, std::unique_ptr<CWorkerThread> worker) {
    const CProgressLine line(err, CProgressLine::IsTerminal(),
                             [&connection] { return ProgressText(connection.Link()); });
    CProgressController job(type, &connection.Link());
    if (!job.Start(std::move(worker)))
        return false;
    using Tick = CProgressController::Tick;
    const std::chrono::milliseconds period(job.GetTimerPeriod());
    Tick tick = Tick::Running;
    while ((tick = job.Poll()) == Tick::Running)
        job.GetEvent()->Wait(period);
    CWorkerThread::WaitForAllWorkers(std::chrono::seconds(10));
    return tick == Tick::Ok;
}

#include "DeviceCommand.h"

#include "CliPrompt.h"
#include "CliSession.h"
#include "CompletionEvent.h"
#include "InterruptSignals.h"
#include "ProgramName.h"
#include "ProgressController.h"
#include "ProgressLine.h"
#include "WorkerThread.h"

#include <algorithm>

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
    const int code = RunOnRemote(rest, session, connection, out, err);
    // An interrupted transfer ends as the signal would have ended it, once the session's
    // folders are gone.
    const int signal = CInterruptSignals::Received();
    return signal != 0 ? 128 + signal : code;
}

std::string CDeviceCommand::ProgressText(const CDeviceLink& link) {
    const std::string job = link.Vorn_GetJobName();
    return (job.empty() ? std::string("Working") : job) + " " +
           std::to_string(link.Dvlink_GetProgress()) + "%";
}

namespace {

// While it lives, the prompt's messages take the progress line out of their way.
class CLineWriter {
public:
    CLineWriter(CPrompt& prompt, CProgressLine& line)
        : m_prompt(dynamic_cast<CCliPrompt*>(&prompt)) {
        if (m_prompt)
            m_prompt->SetWriter(
                [&line](const std::function<void()>& write) { line.Interrupt(write); });
    }
    ~CLineWriter() {
        if (m_prompt)
            m_prompt->SetWriter({});
    }
    CLineWriter(const CLineWriter&) = delete;
    CLineWriter& operator=(const CLineWriter&) = delete;

private:
    CCliPrompt* m_prompt;
};

// Polls the job until it ends; Ctrl-C or SIGTERM cancels it as the dialog's Cancel button
// does: the link gives up its call and tells the remote to drop what it holds of the
// transfer. Returns once the worker has ended.
bool Follow(CProgressController& job, CDeviceLink& link) {
    using Tick = CProgressController::Tick;
    // Short waits, so that a signal is answered at once.
    const std::chrono::milliseconds period(std::min(job.GetTimerPeriod(), 100));
    Tick tick = Tick::Running;
    while ((tick = job.Poll()) == Tick::Running) {
        if (CInterruptSignals::Received() != 0)
            job.Cancel(); // refused while the document is written; asked again next time
        job.GetEvent()->Wait(period);
    }
    // A call the worker began after the cancel is cancelled too: each call starts afresh.
    while (!CWorkerThread::WaitForAllWorkers(std::chrono::milliseconds(100))) {
        if (CInterruptSignals::Received() != 0)
            link.Cancel();
    }
    return tick == Tick::Ok;
}

} // namespace

// The job ends before the connection it uses does: the worker has left the link once it
// signalled, and its thread is waited for.
bool CDeviceCommand::RunJob(CDeviceConnection& connection, std::ostream& err,
                            CProgressType::Type type, std::unique_ptr<CWorkerThread> worker) {
    const CInterruptSignals interrupts;
    bool ok = false;
    {
        CProgressLine line(err, CProgressLine::IsTerminal(),
                           [&connection] { return ProgressText(connection.Link()); });
        const CLineWriter writer(connection.Communicator().Prompt(), line);
        CProgressController job(type, &connection.Link());
        if (!job.Start(std::move(worker)))
            return false;
        ok = Follow(job, connection.Link());
    }
    if (CInterruptSignals::Received() != 0)
        err << CProgramName::Get() << ": interrupted; the transfer was cancelled\n";
    return ok && CInterruptSignals::Received() == 0;
}

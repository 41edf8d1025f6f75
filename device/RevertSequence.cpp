/*
 * Runs a factory revert in two stages. Confirm, on the calling thread, checks the port, records
 * the remote's OEM id and asks the user. Run, on the worker, sends the factory file, waits for the
 * remote to settle and then shows the shared success message.
 */
#include "RevertSequence.h"

#include "CommunicatorVorn.h"
#include "ConnectedRemote.h"
#include "DownloadSequence.h"
#include "JobState.h"
#include "Prompt.h"
#include "TraceLog.h"

CRevertSequence::CRevertSequence(CCommunicatorVorn& communicator, CTraceLog* log,
                                 std::string modelName, CJobState& state, CTransferTiming timing)
    : m_communicator(communicator), m_log(log), m_modelName(std::move(modelName)), m_state(state),
      m_timing(std::move(timing)) {}

bool CRevertSequence::Confirm(CCommunicatorVorn& communicator, CConnectedRemote& remote,
                              const OemReader& readOem) {
    communicator.Begin();
    if (!communicator.CheckPort())
        return false;
    const std::string oem = readOem ? readOem() : communicator.GetConnectedOEM();
    remote.SetConnectedOEM(oem);
    CPrompt& prompt = communicator.Prompt();
    // Any id other than CCommunicator::OemVorn, an empty answer included, shows the not-connected
    // text with the communicator's last reason.
    if (oem != CCommunicator::OemVorn) {
        prompt.Tell(CCommunicator::WithReason(NotConnectedText, communicator.GetLastReason()), "",
                    CPrompt::Icon::Warning);
        return false;
    }
    return prompt.Ask(QuestionText, "", CPrompt::Buttons::YesNo, CPrompt::Icon::Warning) ==
           CPrompt::Answer::Yes;
}

bool CRevertSequence::Run() {
    if (m_log)
        m_log->Write(CTraceLog::Routine, "CDocVorn::StartRevert");
    m_state.SetProgressText(ProgressText);
    // The text is set before the cancel check, so even a job cancelled at once has shown it.
    if (m_state.IsCancelled())
        return false;
    // The revert says itself why it failed.
    m_communicator.SetCancelCheck([this] { return m_state.IsCancelled(); });
    const bool reverted = m_communicator.Revert(m_modelName);
    // The check is cleared because it captures this sequence, which may be gone before the
    // communicator's next use.
    m_communicator.SetCancelCheck({});
    // A failed revert or a false answer from the settle wait ends the job without the success
    // message.
    if (!reverted || !m_state.Wait(m_timing.settle))
        return false;
    CDownloadSequence::TellSucceeded(m_communicator, m_communicator.Prompt(), m_timing, m_state);
    return true;
}

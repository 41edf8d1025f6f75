/*
 * Runs a download as a chain of steps: write the document, or the prepared binary, into "DATA";
 * identify the remote; translate; transfer; wait for the remote to settle; set its clock. Each
 * step returns false to stop the chain and reports its own failure. All steps share the job state
 * for progress text and cancel checks. m_identity, filled during identification, is what the
 * transfer uses. TellSucceeded is static, so it can be called without a sequence.
 */
#include "DownloadSequence.h"

#include "AppContext.h"
#include "AppPaths.h"
#include "AtomicFile.h"
#include "CommunicatorVorn.h"
#include "DeviceLink.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "JobState.h"
#include "LowBatterySetting.h"
#include "ProductRecord.h"
#include "Prompt.h"
#include "TraceLog.h"
#include "Translator.h"
#include "WorkFolderCleaner.h"

CDownloadSequence::CDownloadSequence(CDocVorn& document, CCommunicatorVorn& communicator,
                                     CJobState& state, CTransferTiming timing)
    : m_document(&document), m_communicator(communicator), m_state(state),
      m_timing(std::move(timing)), m_prompt(document.GetApp().GetPrompt()),
      m_log(document.GetApp().GetTraceLog()), m_modelName(document.GetProductRecord().modelName),
      m_lowBatteryLevel(CLowBatterySetting::Read(document.GetApp().GetRegistry())) {}

CDownloadSequence::CDownloadSequence(CAppContext& app, std::string deviceBinary,
                                     std::string modelName, CCommunicatorVorn& communicator,
                                     CJobState& state, CTransferTiming timing)
    : m_prepared(std::move(deviceBinary)), m_communicator(communicator), m_state(state),
      m_timing(std::move(timing)), m_prompt(app.GetPrompt()), m_log(app.GetTraceLog()),
      m_modelName(std::move(modelName)),
      m_lowBatteryLevel(CLowBatterySetting::Read(app.GetRegistry())) {}

// Failure messages pass through here, so none shows once the job is cancelled.
void CDownloadSequence::Fail(const std::string& text) {
    if (!m_state.IsCancelled())
        m_prompt.Tell(text, "", CPrompt::Icon::Warning);
}

bool CDownloadSequence::Run() {
    if (m_log)
        m_log->Write(CTraceLog::Routine, "CDocVorn::StartDownload");
    m_communicator.Begin();
    // The communicator polls this while a transfer blocks. It is cleared before Run returns
    // because it captures this sequence.
    m_communicator.SetCancelCheck([this] { return m_state.IsCancelled(); });
    // Short-circuit order: each step runs only when the one before it succeeded.
    const bool downloaded = WriteDocument() && IdentifyRemote() && Translate() && Transfer();
    m_communicator.SetCancelCheck({});
    // "DATA" is emptied whatever the outcome, also after a cancel.
    CWorkFolderCleaner::Empty("DATA");
    // A cancel that arrives after the last step still makes the run count as failed.
    return downloaded && !m_state.IsCancelled();
}

bool CDownloadSequence::WriteDocument() {
    if (!m_document)
        return WritePrepared();
    m_state.SetProgressText("Saving...");
    const std::string folder = CAppPaths::Folder("DATA");
    // Emptied before the save, so the folder holds only what this run writes.
    CWorkFolderCleaner::Empty("DATA");
    bool written = false;
    {
        // The document is touched only while this guard is held. An unusable document ends the run
        // without a message.
        const CJobState::DocumentUse use(m_state);
        if (!use.Usable() || m_state.IsCancelled())
            return false;
        written = CFactoryVorn().SaveArchitecture(m_document, 0, "", false);
        // The copy offered at the next start if this run does not end normally; a download
        // goes on without it, and a cancelled one needs none.
        if (written && !m_state.IsCancelled()) {
            if (!m_document->CreateRecoveryFile(folder) && m_log)
                m_log->WriteError("CDocVorn::StartDownload, recovery copy not written");
        }
    }
    // The message is shown only after the guard is released, since no message may show while the
    // window's thread can be waiting on the write.
    if (!written)
        Fail(CCommunicatorVorn::DownloadFailedText);
    return written && !m_state.IsCancelled();
}

bool CDownloadSequence::WritePrepared() {
    m_state.SetProgressText("Saving...");
    CWorkFolderCleaner::Empty("DATA");
    std::string error;
    if (m_state.IsCancelled())
        return false;
    // The prepared binary goes where translation would write its output, so Transfer sends it
    // unchanged.
    if (!CAtomicFile::Write(CAppPaths::Folder(CCommunicatorVorn::TranslatedFile), m_prepared,
                            error)) {
        if (m_log)
            m_log->WriteError("CDocVorn::StartDownload, " + error);
        Fail(CCommunicatorVorn::DownloadFailedText);
        return false;
    }
    return true;
}

// With a port chosen, a remote must answer on it; without one the transfer itself stops
// with the set-up message.
bool CDownloadSequence::IdentifyRemote() {
    m_state.SetProgressText("Generating");
    if (m_state.IsCancelled())
        return false;
    if (m_communicator.GetPort() < 1)
        return true;
    // A non-empty result means a remote was identified, and m_identity then holds what Transfer
    // passes on.
    if (!m_communicator.IdentifyOEM(m_identity).empty())
        return true;
    if (!m_state.IsCancelled())
        m_prompt.Tell(CCommunicator::WithReason(NotConnectedText, m_communicator.GetLastReason()),
                      "", CPrompt::Icon::Warning);
    if (m_log)
        m_log->Write(CTraceLog::Error, UnknownDeviceLogLine);
    return false;
}

// A factory of its own, without the document: the document may be closed by now if the job
// was cancelled.
bool CDownloadSequence::Translate() {
    if (m_state.IsCancelled())
        return false;
    // A prepared binary is already in place, so there is nothing to translate.
    if (!m_document)
        return true;
    CFactoryVorn factory;
    factory.SetTraceLog(m_log);
    if (factory.TranslateToCF(false))
        return true;
    if (m_log)
        m_log->WriteError("CDocVorn::StartDownload, translation failed: " +
                          CTranslator::GetLastError());
    Fail(CCommunicatorVorn::DownloadFailedText);
    return false;
}

// The transfer says itself why it failed (or that the user declined).
bool CDownloadSequence::Transfer() {
    m_state.SetProgressText("Downloading configuration...");
    // DownloadCF weighs the battery against m_lowBatteryLevel and reports its own failures, so no
    // message is shown here.
    if (m_state.IsCancelled() ||
        !m_communicator.DownloadCF(m_modelName, m_identity, m_lowBatteryLevel))
        return false;
    // The remote restarts on its new configuration before it takes commands again.
    if (!m_state.Wait(m_timing.settle))
        return false;
    TellSucceeded(m_communicator, m_prompt, m_timing, m_state);
    return true;
}

void CDownloadSequence::TellSucceeded(CCommunicatorVorn& communicator, CPrompt& prompt,
                                      const CTransferTiming& timing, const CJobState& state) {
    // The clock is set before the message, so its failures join the success text, and the icon
    // then turns from information to warning.
    const std::string clock =
        CDateTimeCommands::Send(communicator.Link(), communicator.GetPort(), timing.clock);
    if (state.IsCancelled())
        return;
    if (clock.empty())
        prompt.Tell(SucceededText, "", CPrompt::Icon::Information);
    else
        prompt.Tell(std::string(SucceededText) + "\n\n" + clock, "", CPrompt::Icon::Warning);
}

/*
 * Runs an upload on a worker thread: it empties the work folders, checks that the connected remote
 * is of the record's maker and model, receives the remote's device binary, then translates and
 * packs it. The communicator can consult the job state's cancel flag for the whole run. A cancel
 * is checked before each stage, so a cancelled job stops without packing. The identity filled
 * during the model check is passed on to UploadCF.
 */
#include "UploadSequence.h"

#include "AppPaths.h"
#include "CommunicatorVorn.h"
#include "Compression.h"
#include "Factory.h"
#include "FactoryVorn.h"
#include "JobState.h"
#include "Prompt.h"
#include "TraceLog.h"
#include "Translator.h"
#include "WorkFolderCleaner.h"

CUploadSequence::CUploadSequence(CCommunicatorVorn& communicator, CTraceLog* log,
                                 CProductRecord record, CJobState& state)
    : m_communicator(communicator), m_log(log), m_record(std::move(record)), m_state(state) {}

std::string CUploadSequence::GetPackedFile() {
    return CAppPaths::Folder(PackedFile);
}

// Only a remote of the model's maker is asked for its model: another (or none) would only
// cost a wait for an answer that cannot change the outcome.
bool CUploadSequence::IsModelConnected() {
    // Both identify calls take m_identity, the same identity the transfer later uses.
    if (m_communicator.IdentifyOEM(m_identity) == m_record.oemId &&
        m_communicator.IdentifyPID(m_identity) == m_record.modelName)
        return true;
    if (m_log)
        m_log->Write(CTraceLog::Error, UnknownDeviceLogLine);
    return false;
}

bool CUploadSequence::Run() {
    if (m_log)
        m_log->Write(CTraceLog::Routine, "CMainFrame::OnStartUpload");
    // Both folders start empty, so files of an earlier job are not translated or packed into this
    // one.
    CWorkFolderCleaner::Empty("DATA_UPLOAD");
    CWorkFolderCleaner::Empty("DATA");
    m_communicator.Begin();
    // The check captures this sequence; it is cleared after the run so the communicator keeps no
    // callable pointing into a finished job.
    m_communicator.SetCancelCheck([this] { return m_state.IsCancelled(); });
    // Short-circuit order: nothing is translated after a failed or cancelled receive.
    const bool uploaded = Receive() && !m_state.IsCancelled() && TranslateAndPack();
    m_communicator.SetCancelCheck({});
    return uploaded;
}

bool CUploadSequence::Receive() {
    if (m_state.IsCancelled() || !m_communicator.CheckPort() || !IsModelConnected())
        return false;
    // Set only after the remote proved to be the record's model.
    m_state.SetProgressText("Uploading");
    return !m_state.IsCancelled() && m_communicator.UploadCF(m_identity);
}

// A binary that cannot be read back, or a folder that cannot be packed, ends the upload as
// a failed transfer would.
bool CUploadSequence::TranslateAndPack() {
    const std::string folder = CAppPaths::Folder("DATA_UPLOAD");
    CFactoryVorn factory;
    factory.SetTraceLog(m_log);
    bool done = factory.TranslateToXML();
    if (!done && m_log)
        m_log->WriteError("CMainFrame::OnStartUpload, translation failed: " +
                          CTranslator::GetLastError());
    if (done) {
        // The header carries the record's document type and version, so the packed file opens like
        // any configuration file of that model.
        const std::string header = CFactory::MakeTypeHeader(m_record.docType, m_record.versionMajor,
                                                            m_record.versionMinor);
        done = CCompression::Compress(folder, GetPackedFile(), header);
        if (!done && m_log)
            m_log->WriteError("CMainFrame::OnStartUpload, cannot pack " + GetPackedFile());
    }
    // After a cancel no warning is shown; a real failure shows the same text as a failed transfer.
    if (!done && !m_state.IsCancelled())
        m_communicator.Prompt().Tell(CCommunicatorVorn::UploadFailedText, "",
                                     CPrompt::Icon::Warning);
    return done;
}

#include "ProgressThread.h"

#include "AppContext.h"
#include "AppPaths.h"
#include "CcfImport.h"
#include "DeviceLink.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "JobState.h"
#include "LearnResult.h"
#include "ProductRecord.h"
#include "TraceLog.h"
#include "Translator.h"
#include "WorkFolderCleaner.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

namespace {

// The configurations these jobs read and write.
constexpr std::int32_t VornDocType = 9;

} // namespace

void CProgressThread::SetDocument(CDocVorn* document) {
    m_document = document;
    if (!document)
        return;
    m_log = document->GetApp().GetTraceLog();
    m_fileName =
        QFileInfo(QString::fromStdString(document->GetFileName())).fileName().toStdString();
    m_docType = document->GetProductRecord().docType;
}

void CProgressThread::SetImport(const std::string& ccfPath, const std::string& zcfPath) {
    m_ccfPath = ccfPath;
    m_zcfPath = zcfPath;
}

void CProgressThread::SetLearn(CDeviceLink* link, CCommunicator::PortReader port,
                               std::shared_ptr<CLearnResult> result) {
    m_link = link;
    m_port = std::move(port);
    m_learnResult = std::move(result);
}

bool CProgressThread::Run() {
    if (State().IsCancelled())
        return false;
    switch (m_job) {
    case JobLoad:
        return VornLoadCF();
    case JobSave:
        return VornSaveCF();
    case JobImport:
        return VornImportCCF();
    case JobLearn:
        return LearnIRCode();
    case JobSimulate:
        return VornSimulate();
    }
    return false;
}

bool CProgressThread::VornLoadCF() {
    if (!m_document || m_docType != VornDocType)
        return false;
    State().SetProgressText("Loading " + m_fileName + "...");
    bool loaded = false;
    {
        const CJobState::DocumentUse use(State());
        if (!use.Usable())
            return false;
        loaded = CFactoryVorn().LoadArchitecture(m_document);
    }
    State().SetProgressText("Opening " + m_fileName + "...");
    return loaded;
}

bool CProgressThread::VornSaveCF() {
    if (!m_document || m_docType != VornDocType)
        return false;
    const CJobState::DocumentUse use(State());
    return use.Usable() &&
           CFactoryVorn().SaveArchitecture(m_document, m_compress, m_savePath, false);
}

// The configuration is made under a temporary name beside its place and put there only when
// the import was not cancelled meanwhile: a cancelled import leaves no file, and an earlier
// file at the place stays as it was. The temporary file goes whatever happens (one left by a
// killed run is named as the next save of that file clears it).
bool CProgressThread::VornImportCCF() {
    const QFileInfo target(QString::fromStdString(m_zcfPath));
    QTemporaryFile made(target.absolutePath() + "/." + target.fileName() + ".XXXXXX");
    if (!made.open()) {
        if (m_log)
            m_log->WriteError("CProgressThread::VornImportCCF, cannot write beside " + m_zcfPath);
        return false;
    }
    made.close();
    CCcfImport import(m_docType == 0 ? VornDocType : m_docType);
    if (!import.ConvertCCFToZCF(m_ccfPath, made.fileName().toStdString())) {
        if (m_log)
            m_log->WriteError("CProgressThread::VornImportCCF, " + import.GetError());
        return false;
    }
    if (!State().Commit())
        return false;
    std::error_code error;
    std::filesystem::rename(made.fileName().toStdString(), m_zcfPath, error);
    if (error && m_log)
        m_log->WriteError("CProgressThread::VornImportCCF, cannot write " + m_zcfPath);
    return !error;
}

bool CProgressThread::LearnIRCode() {
    if (!m_link || !m_learnResult)
        return false;
    std::vector<std::uint8_t> code;
    code.reserve(MaxLearnedBytes);
    const int port = m_port ? m_port() : 0;
    if (m_link->Vorn_LearnIRCode(code, port) && !code.empty() && !State().IsCancelled()) {
        if (code.size() > MaxLearnedBytes)
            code.resize(MaxLearnedBytes);
        m_learnResult->SetLearned(code);
        return true;
    }
    m_learnResult->SetFailed(m_link->Vorn_GetLastError());
    return false;
}

// Writes the configuration for the emulator with its recovery copy, then translates it
// into the binary the emulator reads. The translation has a factory of its own, without the
// document, since the document may be gone once its use has ended.
bool CProgressThread::VornSimulate() {
    if (!m_document)
        return false;
    {
        const CJobState::DocumentUse use(State());
        if (!use.Usable() || !CFactoryVorn().SaveArchitecture(m_document, 0, "", true))
            return false;
        if (State().IsCancelled())
            return false;
        if (!m_document->CreateRecoveryFile(CAppPaths::Folder("SIMULATOR")) && m_log)
            m_log->WriteError("CProgressThread::VornSimulate, recovery copy not written");
    }
    if (State().IsCancelled())
        return false;
    CFactoryVorn factory;
    factory.SetTraceLog(m_log);
    const bool translated = factory.TranslateToCF(true);
    if (!translated && m_log)
        m_log->WriteError("CProgressThread::VornSimulate, translation failed: " +
                          CTranslator::GetLastError());
    return translated;
}

#pragma once

#include "Communicator.h"
#include "WorkerThread.h"

#include <cstdint>
#include <memory>
#include <string>

class CDeviceLink;
class CDocVorn;
class CLearnResult;
class CTraceLog;

// The worker of the short jobs: loading a configuration file into a document, saving one,
// importing a CCF file, learning an IR code through the remote, and preparing the emulator.
//
// Everything the job needs from the document (file name, product type, trace log) is copied
// by SetDocument on the window's thread. The job then touches the document only inside the
// job state's DocumentUse: a load or save for all its reading and writing, the emulator
// preparation while it writes the document and its recovery copy. The learn job uses no
// document.
//
// Cancelling: every job looks at the cancel request before it starts and between its steps.
// The import puts its file in place only when not cancelled by then (a cancelled import
// leaves no ZCF file); the emulator preparation skips the recovery copy and the translation.
class CProgressThread : public CWorkerThread {
public:
    enum Job { JobLoad = 0, JobSave = 1, JobImport = 2, JobLearn = 3, JobSimulate = 4 };

    explicit CProgressThread(Job job) : m_job(job) {}

    Job GetJob() const { return m_job; }
    void SetDocument(CDocVorn* document);
    // A save with compress == 1 packs the ZCF file; otherwise it only writes the work folder.
    void SetCompress(unsigned char compress) { m_compress = compress; }
    // Where a save writes; empty: the document's own file.
    void SetSavePath(const std::string& path) { m_savePath = path; }
    void SetImport(const std::string& ccfPath, const std::string& zcfPath);
    void SetLearn(CDeviceLink* link, CCommunicator::PortReader port,
                  std::shared_ptr<CLearnResult> result);

    // The remote stores at most this many bytes of a learned code.
    static constexpr std::size_t MaxLearnedBytes = 10000;

protected:
    bool Run() override;

private:
    bool VornLoadCF();
    bool VornSaveCF();
    bool VornImportCCF();
    bool LearnIRCode();
    bool VornSimulate();

    Job m_job;
    CDocVorn* m_document = nullptr;
    CTraceLog* m_log = nullptr;
    std::string m_fileName;
    std::int32_t m_docType = 0;
    unsigned char m_compress = 1;
    std::string m_savePath;
    std::string m_ccfPath;
    std::string m_zcfPath;
    CDeviceLink* m_link = nullptr;
    CCommunicator::PortReader m_port;
    std::shared_ptr<CLearnResult> m_learnResult;
};

#pragma once

#include "UploadSequence.h"
#include "WorkerThread.h"

// The upload worker: runs the upload sequence; the caller opens
// CUploadSequence::GetPackedFile() when the job ends with success.
class CThreadUpload : public CWorkerThread {
public:
    CThreadUpload(CCommunicatorVorn& communicator, CTraceLog* log, CProductRecord record);

protected:
    bool Run() override;

private:
    CUploadSequence m_sequence;
};

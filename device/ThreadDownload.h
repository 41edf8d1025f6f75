#pragma once

#include "DownloadSequence.h"
#include "WorkerThread.h"

#include <memory>

// The download worker: runs the download sequence for a document. Built on the window's
// thread, where the sequence copies what it needs from the document.
class CThreadDownload : public CWorkerThread {
public:
    CThreadDownload(CDocVorn& document, CCommunicatorVorn& communicator,
                    CTransferTiming timing = {});
    // Downloads a device binary translated earlier.
    CThreadDownload(CAppContext& app, std::string deviceBinary, std::string modelName,
                    CCommunicatorVorn& communicator, CTransferTiming timing = {});

protected:
    bool Run() override;

private:
    CDownloadSequence m_sequence;
};

#pragma once

#include "RevertSequence.h"
#include "WorkerThread.h"

// The revert worker: runs the revert sequence for the model of a document. Uses no
// document after it was built.
class CThreadRevert : public CWorkerThread {
public:
    CThreadRevert(CCommunicatorVorn& communicator, CTraceLog* log, std::string modelName,
                  CTransferTiming timing = {});

protected:
    bool Run() override;

private:
    CRevertSequence m_sequence;
};

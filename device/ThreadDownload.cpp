/*
 * Wraps the download sequence as a worker job, handing it the worker's shared job state; Run
 * answers the sequence's result.
 */
#include "ThreadDownload.h"

CThreadDownload::CThreadDownload(CDocVorn& document, CCommunicatorVorn& communicator,
                                 CTransferTiming timing)
    : m_sequence(document, communicator, State(), std::move(timing)) {}

// For a binary translated earlier, the sequence takes the application context and model name in
// place of a document.
CThreadDownload::CThreadDownload(CAppContext& app, std::string deviceBinary, std::string modelName,
                                 CCommunicatorVorn& communicator, CTransferTiming timing)
    : m_sequence(app, std::move(deviceBinary), std::move(modelName), communicator, State(),
                 std::move(timing)) {}

bool CThreadDownload::Run() {
    return m_sequence.Run();
}

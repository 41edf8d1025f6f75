#include "ThreadDownload.h"

CThreadDownload::CThreadDownload(CDocVorn& document, CCommunicatorVorn& communicator,
                                 CTransferTiming timing)
    : m_sequence(document, communicator, State(), std::move(timing)) {}

bool CThreadDownload::Run() {
    return m_sequence.Run();
}

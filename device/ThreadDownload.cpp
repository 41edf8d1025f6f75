#include "ThreadDownload.h"

CThreadDownload::CThreadDownload(CDocVorn& document, CCommunicatorVorn& communicator,
                                 CConnectedRemote& remote, CTransferTiming timing)
    : m_sequence(document, communicator, remote, State(), std::move(timing)) {}

bool CThreadDownload::Run() {
    return m_sequence.Run();
}

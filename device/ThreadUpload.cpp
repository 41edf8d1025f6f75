#include "ThreadUpload.h"

CThreadUpload::CThreadUpload(CCommunicatorVorn& communicator, CConnectedRemote& remote,
                             CTraceLog* log, CProductRecord record)
    : m_sequence(communicator, remote, log, std::move(record), State()) {}

bool CThreadUpload::Run() {
    return m_sequence.Run();
}

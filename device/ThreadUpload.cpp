/*
 * Runs the upload sequence as a worker job, sharing the worker's job state.
 */
#include "ThreadUpload.h"

CThreadUpload::CThreadUpload(CCommunicatorVorn& communicator, CTraceLog* log, CProductRecord record)
    : m_sequence(communicator, log, std::move(record), State()) {}

bool CThreadUpload::Run() {
    return m_sequence.Run();
}

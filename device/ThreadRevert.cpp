/*
 * Wraps the revert sequence as a worker job, passing it the worker's job state.
 */
#include "ThreadRevert.h"

CThreadRevert::CThreadRevert(CCommunicatorVorn& communicator, CTraceLog* log, std::string modelName,
                             CTransferTiming timing)
    : m_sequence(communicator, log, std::move(modelName), State(), std::move(timing)) {}

bool CThreadRevert::Run() {
    return m_sequence.Run();
}

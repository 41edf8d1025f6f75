#include "WorkerThread.h"

#include "CompletionEvent.h"
#include "JobState.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// The worker threads still running, so the program can wait for abandoned ones to end.
std::mutex runningMutex;
std::condition_variable runningCondition;
int runningWorkers = 0;

} // namespace

CWorkerThread::CWorkerThread() : m_state(std::make_shared<CJobState>()) {}

CWorkerThread::~CWorkerThread() = default;

bool CWorkerThread::Start(std::unique_ptr<CWorkerThread> worker) {
    {
        const std::lock_guard lock(runningMutex);
        ++runningWorkers;
    }
    try {
        std::thread(&CWorkerThread::ThreadMain, std::move(worker)).detach();
        return true;
    } catch (const std::system_error&) {
        const std::lock_guard lock(runningMutex);
        --runningWorkers;
        runningCondition.notify_all();
        return false;
    }
}

void CWorkerThread::ThreadMain(std::unique_ptr<CWorkerThread> worker) {
    const bool result = worker->Run();
    const std::shared_ptr<CCompletionEvent> owner = worker->m_owner;
    worker->m_state->Finish(result);
    worker.reset();
    if (owner)
        owner->Set();
    const std::lock_guard lock(runningMutex);
    --runningWorkers;
    runningCondition.notify_all();
}

bool CWorkerThread::WaitForAllWorkers(std::chrono::milliseconds timeout) {
    std::unique_lock lock(runningMutex);
    return runningCondition.wait_for(lock, timeout, [] { return runningWorkers == 0; });
}

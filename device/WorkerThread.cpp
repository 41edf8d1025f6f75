#include "WorkerThread.h"

#include "CompletionEvent.h"
#include "JobState.h"

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// The threads of the workers, kept until they have ended and been waited for. Never destroyed:
// a program that ends while an abandoned worker still runs must not destroy its QThread.
struct ThreadList {
    std::mutex mutex;
    std::vector<QThread*> threads; // guarded by mutex
};

ThreadList& Threads() {
    static auto* list = new ThreadList;
    return *list;
}

// Deletes the threads that have ended, leaving the others in the list.
void DeleteEndedThreads() {
    std::vector<QThread*> ended;
    {
        ThreadList& list = Threads();
        const std::lock_guard lock(list.mutex);
        const auto running = std::partition(list.threads.begin(), list.threads.end(),
                                            [](QThread* thread) { return !thread->isFinished(); });
        ended.assign(running, list.threads.end());
        list.threads.erase(running, list.threads.end());
    }
    for (QThread* thread : ended) {
        thread->wait();
        delete thread;
    }
}

} // namespace

CWorkerThread::CWorkerThread() : m_state(std::make_shared<CJobState>()) {}

CWorkerThread::~CWorkerThread() = default;

bool CWorkerThread::Start(std::unique_ptr<CWorkerThread> worker) {
    DeleteEndedThreads();
    QThread* thread =
        QThread::create([worker = std::move(worker)]() mutable { ThreadMain(std::move(worker)); });
    thread->setObjectName("Tessaro worker");
    thread->start();
    // A thread that could not be created neither runs nor has finished.
    if (!thread->isRunning() && !thread->isFinished()) {
        delete thread;
        return false;
    }
    ThreadList& list = Threads();
    const std::lock_guard lock(list.mutex);
    list.threads.push_back(thread);
    return true;
}

void CWorkerThread::ThreadMain(std::unique_ptr<CWorkerThread> worker) {
    const bool result = worker->Run();
    const std::shared_ptr<CCompletionEvent> owner = worker->m_owner;
    worker->m_state->Finish(result);
    worker.reset();
    if (owner)
        owner->Set();
}

bool CWorkerThread::WaitForAllWorkers(std::chrono::milliseconds timeout) {
    const QDeadlineTimer deadline(timeout.count());
    std::vector<QThread*> threads;
    {
        ThreadList& list = Threads();
        const std::lock_guard lock(list.mutex);
        threads = list.threads;
    }
    const bool ended = std::all_of(threads.begin(), threads.end(),
                                   [&deadline](QThread* thread) { return thread->wait(deadline); });
    DeleteEndedThreads();
    return ended;
}

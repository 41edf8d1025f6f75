#pragma once

#include <chrono>
#include <memory>

class CCompletionEvent;
class CJobState;

// A job that runs on a thread of its own: Start hands the worker to a new thread, which runs
// the job, stores its result in the shared job state, signals the owner's completion event
// and destroys the worker.
//
// Lifetime: the worker owns nothing its owner may destroy first, except through the job
// state's DocumentUse (see CJobState). A cancelled job is abandoned, not joined: its thread
// ends on its own once its blocking call returns. The services a worker uses (device link,
// prompt, trace log, communicator) must outlive every worker; the application waits for
// WaitForAllWorkers before destroying them.
class CWorkerThread {
public:
    CWorkerThread();
    virtual ~CWorkerThread();
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;

    // The event signalled when the job has ended.
    void SetOwner(std::shared_ptr<CCompletionEvent> event) { m_owner = std::move(event); }
    const std::shared_ptr<CJobState>& GetState() const { return m_state; }

    // Runs the worker on a new thread; false (and the worker destroyed) when no thread
    // could be created.
    static bool Start(std::unique_ptr<CWorkerThread> worker);
    // Waits until every worker thread of the process has ended; false on time-out.
    static bool WaitForAllWorkers(std::chrono::milliseconds timeout);

protected:
    // The job; its answer is the result.
    virtual bool Run() = 0;
    CJobState& State() const { return *m_state; }

private:
    static void ThreadMain(std::unique_ptr<CWorkerThread> worker);

    std::shared_ptr<CJobState> m_state;
    std::shared_ptr<CCompletionEvent> m_owner;
};

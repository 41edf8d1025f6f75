#pragma once

#include <chrono>
#include <memory>

class CCompletionEvent;
class CJobState;

// A job that runs on a Qt thread of its own: Start hands the worker to a new QThread, which
// runs the job, stores its result in the shared job state, destroys the worker and then
// signals the owner's completion event. Being a QThread, the job's thread has an event
// dispatcher, so the serial port (and anything else built on socket notifiers) works there.
//
// Lifetime: the worker owns nothing its owner may destroy first, except through the job
// state's DocumentUse (see CJobState). The process keeps each QThread until it has ended: a
// cancelled job is abandoned by its owner, not joined, and its thread ends on its own once
// its blocking call returns; the next Start or WaitForAllWorkers deletes the ended threads.
// The services a worker uses (device link, prompt, trace log, communicator) must outlive every
// worker; the application waits for WaitForAllWorkers before destroying them.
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
    // could be started.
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

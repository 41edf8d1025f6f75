#include "IrLearnSession.h"

#include "CompletionEvent.h"
#include "DeviceLink.h"
#include "JobState.h"
#include "LearnResult.h"
#include "ProgressThread.h"
#include "WorkerThread.h"

namespace {

// A cancel that reaches the link before the worker's call has begun is not kept (each call
// starts afresh), so the cancel is repeated at this pace until the worker has left.
constexpr std::chrono::milliseconds CancelRepeat(20);

} // namespace

CIrLearnSession::CIrLearnSession(CDeviceLink& link)
    : m_link(link),
      m_event(std::make_shared<CCompletionEvent>(CCompletionEvent::LearnIREventName)) {}

CIrLearnSession::~CIrLearnSession() {
    Cancel();
}

bool CIrLearnSession::Start(int port) {
    if (m_state == State::Running)
        return false;
    m_event->Reset();
    m_code.clear();
    m_libraryError.clear();
    m_result = std::make_shared<CLearnResult>();
    auto worker = std::make_unique<CProgressThread>(CProgressThread::JobLearn);
    // The port is copied: the worker must not call back into whoever provides it.
    worker->SetLearn(
        &m_link, [port] { return port; }, m_result);
    worker->SetOwner(m_event);
    m_job = worker->GetState();
    if (!CWorkerThread::Start(std::move(worker))) {
        m_job.reset();
        m_state = State::Idle;
        return false;
    }
    m_state = State::Running;
    return true;
}

CIrLearnSession::State CIrLearnSession::Poll(std::chrono::milliseconds wait) {
    if (m_state == State::Running && m_event->Wait(wait))
        TakeResult();
    return m_state;
}

void CIrLearnSession::TakeResult() {
    if (m_result->IsLearned()) {
        m_code = m_result->GetCode();
        m_state = State::Learned;
    } else {
        m_libraryError = m_result->GetErrorText();
        m_state = State::Failed;
    }
    m_job.reset();
}

bool CIrLearnSession::Cancel() {
    if (m_state != State::Running)
        return true;
    m_state = State::Cancelled;
    m_job->RequestCancel();
    m_job.reset();
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(CancelWaitMs);
    do {
        m_link.Cancel();
        if (m_event->Wait(CancelRepeat))
            return true;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCompletionEvent;
class CDeviceLink;
class CJobState;
class CLearnResult;

// One "Learn IR" of the IR code dialog without its window: the learn job (CProgressThread job
// 3) on a worker thread, with the learning dialog's completion event, polled by its owner.
// It hands back the learned bytes, or the device link's last-error string on failure.
//
// The worker shares nothing with the session but the event and the result (both shared
// pointers) and the device link, which must outlive the session. The port is read once, on
// the owner's thread, when the learn starts. Cancel (also run by the destructor) asks the
// link to give up its blocking call and waits, at most CancelWaitMs, until the worker has left
// the link; the link looks at its cancel flag every 50 ms, so this is a short wait.
class CIrLearnSession {
public:
    enum class State { Idle, Running, Learned, Failed, Cancelled };

    static constexpr int CancelWaitMs = 3000;

    explicit CIrLearnSession(CDeviceLink& link);
    ~CIrLearnSession();
    CIrLearnSession(const CIrLearnSession&) = delete;
    CIrLearnSession& operator=(const CIrLearnSession&) = delete;

    // Starts learning on the port; false when no worker could be started (or one runs).
    bool Start(int port);
    // Looks whether the worker has ended, waiting at most wait for it; the state then.
    State Poll(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    // Ends a running learn at once; the state becomes Cancelled. True when the worker has
    // left the device link (always, unless the link ignored the cancel for CancelWaitMs).
    bool Cancel();

    State GetState() const { return m_state; }
    bool IsRunning() const { return m_state == State::Running; }
    // After Learned: the learned bytes (at most 10000).
    const std::vector<std::uint8_t>& GetCode() const { return m_code; }
    // After Failed: the device link's last-error string ("Error 0102 ...").
    const std::string& GetLibraryError() const { return m_libraryError; }

private:
    void TakeResult();

    CDeviceLink& m_link;
    std::shared_ptr<CCompletionEvent> m_event;
    std::shared_ptr<CLearnResult> m_result;
    std::shared_ptr<CJobState> m_job;
    State m_state = State::Idle;
    std::vector<std::uint8_t> m_code;
    std::string m_libraryError;
};

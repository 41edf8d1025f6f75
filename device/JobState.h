#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

// What a background job and the one who waits for it share: the cancel request, the
// progress value and text, the result, and the right to use the document.
//
// Threads: the worker writes the progress and the result, the owner (the window's thread)
// reads them and may cancel; every member is an atomic or guarded by a lock, so neither
// side ever sees a torn value.
//
// The document: a worker touches its document only inside a DocumentUse. The owner takes
// the document away with TryAbandonDocument (refused while a DocumentUse is open) or
// AbandonDocument (which waits for it to close); once it has, every later DocumentUse
// answers that the document is gone, so the owner may close the document right after a
// cancel even though the worker still runs. A worker must not wait for the owner's thread
// (a message, say) inside a DocumentUse: the owner may be waiting for it.
//
// The point of no return: a job that has begun to put its result in place (a file over an
// earlier one) can no longer be cancelled. Commit marks that point unless the job was
// cancelled first, and RequestCancel refuses once it has passed.
class CJobState {
public:
    // Holds the document for the worker while it lives; Usable() is false when the job was
    // abandoned first (the worker must then leave the document alone).
    class DocumentUse {
    public:
        explicit DocumentUse(CJobState& state);
        bool Usable() const { return m_usable; }

    private:
        std::unique_lock<std::mutex> m_lock;
        bool m_usable;
    };

    // Cancels: every Wait ends at once and answers false, IsCancelled becomes true. False
    // (and nothing changed) when the job has passed its point of no return.
    bool RequestCancel();
    // The worker's side: true when the job may put its result in place, false when it was
    // cancelled first.
    bool Commit();
    bool IsCancelled() const { return m_cancelled.load(); }
    // Sleeps for the time unless cancelled; true when the whole time passed.
    bool Wait(std::chrono::milliseconds time);

    // The owner's side of the document: false while the worker uses it (the cancel must
    // then be refused); true once the worker can no longer reach it.
    bool TryAbandonDocument();
    // The same, waiting until the worker's DocumentUse (if one is open) has closed.
    void AbandonDocument();

    void SetProgressText(const std::string& text);
    std::string GetProgressText() const;
    void SetProgressValue(int value) { m_value.store(value); }
    int GetProgressValue() const { return m_value.load(); }

    void Finish(bool result);
    bool IsFinished() const { return m_finished.load(); }
    bool GetResult() const { return m_result.load(); }

private:
    std::atomic<bool> m_cancelled{false};
    // Guards the change of m_cancelled and m_committed, so only one of them is ever set.
    std::mutex m_waitMutex;
    bool m_committed = false; // guarded by m_waitMutex
    std::condition_variable m_waitCondition;

    mutable std::mutex m_documentMutex;
    bool m_abandoned = false; // guarded by m_documentMutex

    mutable std::mutex m_textMutex;
    std::string m_text; // guarded by m_textMutex
    std::atomic<int> m_value{0};

    std::atomic<bool> m_result{false};
    std::atomic<bool> m_finished{false};
};

/*
 * Keeps the shared job state behind three separate locks. The wait lock pairs the cancel flag with
 * the commit mark and the condition the worker sleeps on, the document lock is held for a
 * DocumentUse's whole life, and the text lock guards the progress text. RequestCancel and Commit
 * each check the other's mark under the wait lock, so only the first of them takes effect.
 */
#include "JobState.h"

CJobState::DocumentUse::DocumentUse(CJobState& state)
    : m_lock(state.m_documentMutex), m_usable(!state.m_abandoned) {}

bool CJobState::RequestCancel() {
    {
        // Under the lock, so a worker between its check and its sleep cannot miss the wake-up.
        const std::lock_guard lock(m_waitMutex);
        if (m_committed)
            return false;
        m_cancelled.store(true);
    }
    m_waitCondition.notify_all();
    return true;
}

bool CJobState::Commit() {
    const std::lock_guard lock(m_waitMutex);
    if (m_cancelled.load())
        return false;
    m_committed = true;
    return true;
}

bool CJobState::Wait(std::chrono::milliseconds time) {
    std::unique_lock lock(m_waitMutex);
    // wait_for answers the predicate, which is true on a cancel, so the negation is true only when
    // the time ran out.
    return !m_waitCondition.wait_for(lock, time, [this] { return m_cancelled.load(); });
}

bool CJobState::TryAbandonDocument() {
    const std::unique_lock lock(m_documentMutex, std::try_to_lock);
    if (!lock.owns_lock())
        return false;
    m_abandoned = true;
    return true;
}

void CJobState::AbandonDocument() {
    const std::lock_guard lock(m_documentMutex);
    m_abandoned = true;
}

void CJobState::SetProgressText(const std::string& text) {
    const std::lock_guard lock(m_textMutex);
    m_text = text;
}

std::string CJobState::GetProgressText() const {
    const std::lock_guard lock(m_textMutex);
    return m_text;
}

void CJobState::Finish(bool result) {
    // The result is stored before the finished mark, so an owner that sees IsFinished true also
    // reads the final result.
    m_result.store(result);
    m_finished.store(true);
}

/*
 * Keeps the flag and the listener under one mutex; Wait sleeps on the condition until Set, or
 * times out.
 */
#include "CompletionEvent.h"

void CCompletionEvent::Set() {
    {
        const std::lock_guard lock(m_mutex);
        m_set = true;
        // Called under the lock, so once SetListener has cleared it no later Set can still call
        // it.
        if (m_listener)
            m_listener();
    }
    m_condition.notify_all();
}

void CCompletionEvent::Reset() {
    const std::lock_guard lock(m_mutex);
    m_set = false;
}

bool CCompletionEvent::IsSet() const {
    const std::lock_guard lock(m_mutex);
    return m_set;
}

bool CCompletionEvent::Wait(std::chrono::milliseconds time) {
    std::unique_lock lock(m_mutex);
    return m_condition.wait_for(lock, time, [this] { return m_set; });
}

void CCompletionEvent::SetListener(std::function<void()> listener) {
    const std::lock_guard lock(m_mutex);
    m_listener = std::move(listener);
}

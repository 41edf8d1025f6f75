/*
 * Checks the event index and gives null for anything but 0 or 1.
 */
#include "SystemTimer.h"

CSystemTimer::CTimedEvent* CSystemTimer::GetEvent(int index) {
    if (index < 0 || index >= static_cast<int>(m_events.size()))
        return nullptr;
    return &m_events[static_cast<std::size_t>(index)];
}

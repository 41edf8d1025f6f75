/*
 * Owns a home folder's system timers: a timer is destroyed when it is removed or when the folder
 * is destroyed. ReleaseActions clears the action lists of each timer's two events.
 */
#include "FolderHome.h"

#include "SystemTimer.h"

IMPLEMENT_MODEL_CLASS(CFolderHome, CFolder)

CFolderHome::~CFolderHome() {
    ReleaseActions();
    // Timers are destroyed after ReleaseActions, because it reaches their action lists through
    // them.
    RemoveAllSystemTimers();
}

int CFolderHome::AddSystemTimer(CSystemTimer* timer) {
    // A refused timer stays the caller's, and nothing is stored.
    if (!timer || GetNrOfSystemTimers() >= MaxNrOfTimers)
        return -1;
    m_timers.push_back(timer);
    return GetNrOfSystemTimers() - 1;
}

CSystemTimer* CFolderHome::GetSystemTimer(int index) const {
    if (index < 0 || index >= GetNrOfSystemTimers())
        return nullptr;
    return m_timers[static_cast<std::size_t>(index)];
}

bool CFolderHome::RemoveSystemTimer(int index) {
    if (index < 0 || index >= GetNrOfSystemTimers())
        return false;
    CSystemTimer* timer = m_timers[static_cast<std::size_t>(index)];
    m_timers.erase(m_timers.begin() + index);
    delete timer;
    return true;
}

void CFolderHome::RemoveAllSystemTimers() {
    std::vector<CSystemTimer*> timers;
    // The list is emptied before any timer is destroyed.
    timers.swap(m_timers);
    for (CSystemTimer* timer : timers)
        delete timer;
}

void CFolderHome::ReleaseActions() {
    for (CSystemTimer* timer : m_timers) {
        for (int e = 0; e < 2; ++e)
            timer->GetEvent(e)->actions.RemoveAllActions();
    }
    CFolder::ReleaseActions();
}

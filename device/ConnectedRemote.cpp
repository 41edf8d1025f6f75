/*
 * Each accessor takes the one mutex and the getters return copies, so a reader never sees a string
 * mid-write; Forget clears both fields in one locked step.
 */
#include "ConnectedRemote.h"

void CConnectedRemote::SetConnectedOEM(const std::string& oem) {
    const std::lock_guard lock(m_mutex);
    m_oem = oem;
}

std::string CConnectedRemote::GetConnectedOEM() const {
    const std::lock_guard lock(m_mutex);
    return m_oem;
}

void CConnectedRemote::SetConnectedPID(const std::string& pid) {
    const std::lock_guard lock(m_mutex);
    m_pid = pid;
}

std::string CConnectedRemote::GetConnectedPID() const {
    const std::lock_guard lock(m_mutex);
    return m_pid;
}

void CConnectedRemote::Forget() {
    const std::lock_guard lock(m_mutex);
    m_oem.clear();
    m_pid.clear();
}

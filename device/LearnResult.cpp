/*
 * Guards the learned bytes, the error text and the flag with one mutex, so the dialog reads them
 * as a consistent set. Each setter replaces all three, clearing the bytes on failure and the text
 * on success, and each getter returns a copy.
 */
#include "LearnResult.h"

void CLearnResult::SetLearned(const std::vector<std::uint8_t>& code) {
    const std::lock_guard lock(m_mutex);
    m_code = code;
    m_errorText.clear();
    m_learned = true;
}

void CLearnResult::SetFailed(const std::string& errorText) {
    const std::lock_guard lock(m_mutex);
    m_code.clear();
    m_errorText = errorText;
    m_learned = false;
}

bool CLearnResult::IsLearned() const {
    const std::lock_guard lock(m_mutex);
    return m_learned;
}

std::vector<std::uint8_t> CLearnResult::GetCode() const {
    const std::lock_guard lock(m_mutex);
    return m_code;
}

std::string CLearnResult::GetErrorText() const {
    const std::lock_guard lock(m_mutex);
    return m_errorText;
}

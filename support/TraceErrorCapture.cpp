/*
 * Installs a listener that appends each error under its own mutex, and removes it on destruction
 * so the log never calls into a destroyed capture.
 */
#include "TraceErrorCapture.h"

#include "TraceLog.h"

CTraceErrorCapture::CTraceErrorCapture(CTraceLog* log) : m_log(log) {
    if (m_log)
        m_log->SetErrorListener([this](const std::string& message) {
            const std::lock_guard lock(m_mutex);
            m_errors.push_back(message);
        });
}

CTraceErrorCapture::~CTraceErrorCapture() {
    if (m_log)
        m_log->SetErrorListener(nullptr);
}

std::vector<std::string> CTraceErrorCapture::Errors() const {
    const std::lock_guard lock(m_mutex);
    return m_errors;
}

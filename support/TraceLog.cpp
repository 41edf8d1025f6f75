/*
 * Writes time-stamped lines to one FILE under a single mutex, which also guards the threshold and
 * the error listener. Open replaces any open file. WriteError tells the listener before Write
 * applies its file and threshold checks.
 */
#include "TraceLog.h"

#include <ctime>

CTraceLog::~CTraceLog() {
    Close();
}

bool CTraceLog::Open(const std::string& path) {
    std::lock_guard lock(m_mutex);
    // Reopening closes the old file first, so a failed open leaves the log closed with an empty
    // path.
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    m_file = std::fopen(path.c_str(), "w");
    m_path = m_file ? path : std::string();
    return m_file != nullptr;
}

void CTraceLog::Close() {
    std::lock_guard lock(m_mutex);
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

bool CTraceLog::IsOpen() const {
    std::lock_guard lock(m_mutex);
    return m_file != nullptr;
}

void CTraceLog::SetThreshold(int threshold) {
    std::lock_guard lock(m_mutex);
    m_threshold = threshold;
}

int CTraceLog::GetThreshold() const {
    std::lock_guard lock(m_mutex);
    return m_threshold;
}

bool CTraceLog::IsEnabled(int level) const {
    std::lock_guard lock(m_mutex);
    return level <= m_threshold;
}

void CTraceLog::Write(int level, const std::string& message) {
    std::lock_guard lock(m_mutex);
    if (!m_file || level > m_threshold)
        return;
    // Stamped under the lock so that the times in the file never run backwards.
    const std::string stamp = FormatTime(std::time(nullptr));
    std::fprintf(m_file, "%s - %s\n", stamp.c_str(), message.c_str());
    // Flushed at once so that a crash loses nothing already traced.
    std::fflush(m_file);
}

void CTraceLog::WriteError(const std::string& message) {
    {
        std::lock_guard lock(m_mutex);
        // The listener runs under the lock and sees every error whatever the threshold. The lock
        // is released before Write, which takes it again, because a std::mutex cannot be locked
        // twice by the same thread.
        if (m_errorListener)
            m_errorListener(message);
    }
    Write(Error, "ERROR: " + message);
}

void CTraceLog::SetErrorListener(std::function<void(const std::string&)> listener) {
    std::lock_guard lock(m_mutex);
    m_errorListener = std::move(listener);
}

std::string CTraceLog::FormatTime(std::time_t moment) {
    std::tm local{};
    // A failed conversion gives an empty stamp. Otherwise the stamp has 19 characters for a
    // four-digit year, well inside the 64-byte buffer.
    if (!localtime_r(&moment, &local))
        return std::string();
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
    return std::string(text, length);
}

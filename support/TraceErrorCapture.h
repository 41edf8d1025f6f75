#pragma once

#include <mutex>
#include <string>
#include <vector>

class CTraceLog;

// Keeps the errors written to a trace log while it lives (a load on a worker thread, say), so
// that a failure can tell the user why in the words the log has. The log has one listener:
// one capture at a time.
class CTraceErrorCapture {
public:
    // log may be null: nothing is then captured.
    explicit CTraceErrorCapture(CTraceLog* log);
    ~CTraceErrorCapture();
    CTraceErrorCapture(const CTraceErrorCapture&) = delete;
    CTraceErrorCapture& operator=(const CTraceErrorCapture&) = delete;

    std::vector<std::string> Errors() const;

private:
    CTraceLog* m_log;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_errors;
};

#pragma once

#include <cstdio>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>

// The program's trace log: one file, created anew when opened, and a numeric threshold.
// A line is written only when its level is at or below the threshold. Lines read
// "<local time> - <message>\n" with the time as "%d/%m/%Y %H:%M:%S".
//
// Levels in use: 0 errors (text prefixed "ERROR: "), 5 bitmap pool, 10 notable user
// actions, 20 start-up steps, 40 routine entry trace, 50 chatty dialog handlers.
//
// Safe to call from worker threads: every line is written whole under a lock and flushed,
// so a crash loses nothing already traced.
class CTraceLog {
public:
    enum Level { Error = 0, Bitmap = 5, User = 10, Startup = 20, Routine = 40, Chatty = 50 };

    CTraceLog() = default;
    ~CTraceLog();
    CTraceLog(const CTraceLog&) = delete;
    CTraceLog& operator=(const CTraceLog&) = delete;

    // Creates (truncates) the file; false when it cannot be opened.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const;
    const std::string& GetPath() const { return m_path; }

    void SetThreshold(int threshold);
    int GetThreshold() const;
    bool IsEnabled(int level) const;

    // Writes message when level <= threshold.
    void Write(int level, const std::string& message);
    // Writes "ERROR: " + message at level 0.
    void WriteError(const std::string& message);
    // Hands every message of WriteError to listener as well, whatever the threshold and
    // whether or not a file is open (a program that reports the reasons of a failure itself).
    // Called under the log's lock, so one message at a time.
    void SetErrorListener(std::function<void(const std::string&)> listener);

    // The time stamp format of a line, for a given moment (exposed for tests).
    static std::string FormatTime(std::time_t moment);

private:
    mutable std::mutex m_mutex;
    std::FILE* m_file = nullptr;
    std::string m_path;
    int m_threshold = 0;
    std::function<void(const std::string&)> m_errorListener;
};

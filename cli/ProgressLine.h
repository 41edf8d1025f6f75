#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

// A line on the terminal that shows a running transfer: the job name and the progress,
// rewritten in place a few times a second. It shows only when the stream is a terminal, so
// scripts and logs get the messages alone.
class CProgressLine {
public:
    // Reads what to show; called on the line's own thread, so it must only read values that
    // are safe to read while the transfer runs.
    using Source = std::function<std::string()>;

    CProgressLine(std::ostream& out, bool terminal, Source source);
    // Clears the line.
    ~CProgressLine();
    CProgressLine(const CProgressLine&) = delete;
    CProgressLine& operator=(const CProgressLine&) = delete;

    // Clears the line, runs write (a message on the same stream) and shows the line again
    // below it; safe from any thread.
    void Interrupt(const std::function<void()>& write);

    // Whether standard error is a terminal.
    static bool IsTerminal();

private:
    void Run();
    void Clear();

    std::ostream& m_out;
    Source m_source;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::size_t m_shown = 0;
    std::string m_last;
    std::thread m_thread;
};

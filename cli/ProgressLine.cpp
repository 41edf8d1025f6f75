/*
 * Draws a status line from a background thread that polls the source every 200 ms and rewrites the
 * line in place with a carriage return, but only when the text has changed. Interrupt and the
 * thread share the stream, m_shown and m_last under m_mutex. The destructor stops and joins the
 * thread before it erases the line.
 */
#include "ProgressLine.h"

#include <chrono>
#include <unistd.h>

CProgressLine::CProgressLine(std::ostream& out, bool terminal, Source source)
    : m_out(out), m_source(std::move(source)) {
    // Without a terminal no thread starts, so nothing is ever drawn and the destructor skips the
    // clearing.
    if (terminal)
        m_thread = std::thread([this] { Run(); });
}

CProgressLine::~CProgressLine() {
    m_stop = true;
    if (!m_thread.joinable())
        return;
    m_thread.join();
    Clear();
}

void CProgressLine::Clear() {
    if (m_shown > 0)
        m_out << "\r" << std::string(m_shown, ' ') << "\r" << std::flush;
    m_shown = 0;
    // Emptying m_last makes the next pass of Run redraw the line even when the text is unchanged,
    // which is how the line comes back after Interrupt's message.
    m_last.clear();
}

void CProgressLine::Interrupt(const std::function<void()>& write) {
    const std::lock_guard lock(m_mutex);
    Clear();
    write();
}

bool CProgressLine::IsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

void CProgressLine::Run() {
    while (!m_stop) {
        const std::string text = m_source();
        {
            const std::lock_guard lock(m_mutex);
            if (text != m_last) {
                // Blanks cover what a longer earlier text left.
                const std::size_t pad = m_shown > text.size() ? m_shown - text.size() : 0;
                m_out << "\r" << text << std::string(pad, ' ') << std::flush;
                m_shown = text.size();
                m_last = text;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

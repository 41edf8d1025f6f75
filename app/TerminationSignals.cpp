/*
 * Turns SIGTERM and SIGHUP into the Received signal on the event loop: Install saves the previous
 * handlers and sets Handler, which writes the signal's number into a socket pair that a
 * QSocketNotifier watches, and Restore puts the old handlers back and closes the pair.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int Signals[] = {SIGTERM, SIGHUP};

// The pipe's two ends: the handler writes into [0], the event loop reads [1].
int s_pipe[2] = {-1, -1};
std::atomic<bool> s_pending{false};
struct sigaction s_previous[2];

} // namespace

CTerminationSignals::CTerminationSignals(QObject* parent) : QObject(parent) {}

CTerminationSignals::~CTerminationSignals() {
    Restore();
}

bool CTerminationSignals::Install() {
    if (m_installed)
        return true;
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_pipe) != 0)
        return false;
    // Non-blocking, so the handler's write can never stall the process inside a signal.
    fcntl(s_pipe[0], F_SETFL, O_NONBLOCK);
    s_pending = false;
    m_notifier = new QSocketNotifier(s_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CTerminationSignals::OnReadable);
    struct sigaction action {};
    action.sa_handler = &CTerminationSignals::Handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        sigaction(Signals[i], &action, &s_previous[i]);
    m_installed = true;
    return true;
}

void CTerminationSignals::Restore() {
    if (!m_installed)
        return;
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        sigaction(Signals[i], &s_previous[i], nullptr);
    // The editor ended in time.
    if (s_pending.exchange(false))
        alarm(0);
    delete m_notifier;
    m_notifier = nullptr;
    close(s_pipe[0]);
    close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
    m_installed = false;
}

// Only async-signal-safe calls: the default action of SIGALRM ends a process whose event
// loop never comes to read the pipe.
void CTerminationSignals::Handler(int signal) {
    // A second signal before Restore ends the process at once, with status 128 plus the number,
    // e.g. 143 for SIGTERM.
    if (s_pending.exchange(true))
        _exit(128 + signal);
    const char number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = write(s_pipe[0], &number, 1);
    // The grace period starts here; Restore cancels it when the editor ends in time.
    alarm(GraceSeconds);
}

void CTerminationSignals::OnReadable() {
    char number = 0;
    if (read(s_pipe[1], &number, 1) != 1)
        return;
    emit Received(number);
}

/*
 * Catches SIGINT and SIGTERM for the object's lifetime and restores the previous handlers
 * afterwards. The handler only stores the signal number in a process-wide atomic, which Received
 * reads.
 */
#include "InterruptSignals.h"

#include <atomic>

namespace {

// Only a lock-free atomic may be written from a signal handler.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);

} // namespace

CInterruptSignals::CInterruptSignals() {
    struct sigaction action {};
    action.sa_handler = &CInterruptSignals::Catch;
    sigemptyset(&action.sa_mask);
    // The previous actions are saved so that the destructor can put them back.
    sigaction(SIGINT, &action, &m_oldInterrupt);
    sigaction(SIGTERM, &action, &m_oldTerminate);
}

CInterruptSignals::~CInterruptSignals() {
    sigaction(SIGINT, &m_oldInterrupt, nullptr);
    sigaction(SIGTERM, &m_oldTerminate, nullptr);
}

int CInterruptSignals::Received() {
    return received.load();
}

void CInterruptSignals::Catch(int signal) {
    // A later signal overwrites an earlier one, and nothing resets the value to 0.
    received.store(signal);
}

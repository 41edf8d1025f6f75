#pragma once

#include <csignal>

// Ctrl-C (SIGINT) and SIGTERM caught while a transfer runs, so that the command can tell the
// remote to drop the transfer and remove its private folders before it ends; the default
// ending would leave both behind. Catching lasts as long as the object; what was caught is
// kept for the process, for the exit code (128 + the signal, as a shell reports it).
class CInterruptSignals {
public:
    CInterruptSignals();
    ~CInterruptSignals();
    CInterruptSignals(const CInterruptSignals&) = delete;
    CInterruptSignals& operator=(const CInterruptSignals&) = delete;

    // The signal caught, or 0.
    static int Received();

private:
    static void Catch(int signal);

    struct sigaction m_oldInterrupt {};
    struct sigaction m_oldTerminate {};
};

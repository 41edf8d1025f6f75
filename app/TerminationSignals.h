#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGHUP (the session ends) reach the editor's event loop: the signal handler
// only writes the signal's number into a pipe, whose reading end the event loop watches. If
// the event loop does not take it within a grace period (the window thread is stuck), the
// process ends on its own; a second signal ends it at once.
class CTerminationSignals : public QObject {
    Q_OBJECT

public:
    // Seconds the event loop has to end the editor once a signal came.
    static constexpr unsigned GraceSeconds = 20;

    explicit CTerminationSignals(QObject* parent = nullptr);
    ~CTerminationSignals() override;

    // Installs the handlers; false when the pipe cannot be made. One object at a time.
    bool Install();

signals:
    // A termination signal came; emitted from the event loop.
    void Received(int signal);

private:
    void OnReadable();
    static void Handler(int signal);
    void Restore();

    QSocketNotifier* m_notifier = nullptr;
    bool m_installed = false;
};

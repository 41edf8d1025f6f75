/*
 * Runs a function on a counted worker thread and keeps the calling thread's event loop turning
 * until a shared completion event is set, polling that event on a short timer.
 */
#include "BackgroundCall.h"

#include "CompletionEvent.h"
#include "WorkerThread.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <memory>

namespace {

// A worker like the transfers', so it is counted among the workers the program waits for
// before it ends.
class CCallWorker : public CWorkerThread {
public:
    explicit CCallWorker(std::function<void()> work) : m_work(std::move(work)) {}

protected:
    bool Run() override {
        m_work();
        return true;
    }

private:
    std::function<void()> m_work;
};

// Polling period in milliseconds; it bounds how late the loop notices that the work has ended.
constexpr int PollMs = 20;

} // namespace

bool CBackgroundCall::Run(std::function<void()> work) {
    auto event = std::make_shared<CCompletionEvent>("Tessaro Background Call");
    auto worker = std::make_unique<CCallWorker>(std::move(work));
    worker->SetOwner(event);
    if (!CWorkerThread::Start(std::move(worker)))
        return false;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (event->IsSet())
            loop.quit();
    });
    poll.start(PollMs);
    // Skips the loop when the work has already ended; input events stay queued while the loop
    // runs.
    if (!event->IsSet())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::restoreOverrideCursor();
    return true;
}

#pragma once

#include "ProgressType.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>

class CCompletionEvent;
class CDeviceLink;
class CJobState;
class CWorkerThread;

// A long operation as the progress dialog owns it, without the window: it starts one worker
// on a Qt thread and tells how far the worker is and when it has ended. Used on the thread
// that created it (the window's) only.
//
// Two ways to follow the job:
// - Signals: where the creating thread runs an event loop, Start also starts a timer with the
//   type's period (GetTimerPeriod) that polls the job; ProgressChanged comes when the value or
//   text to show changed, Finished once when the job has ended (true: close the dialog with
//   OK; false: with Cancel, also after a successful Cancel). A receiver that wants the
//   controller gone uses deleteLater: the signal may come from the controller's own timer.
// - Polling: the owner calls Poll on a timer of its own (or in a loop, as the command-line
//   tool does, waiting on GetEvent between calls); it answers Running until the job ended.
//
// Cancel ends the job at once without waiting for the worker: the device link is asked to
// give up its blocking call, the job is marked cancelled (its waits end, it shows no more
// messages) and "DATA" is emptied; the worker then ends on its own and signals an event no
// one polls any more. Refused are: a save; a load while the reader fills the document (the
// cancel may be repeated); a job that has begun to put its result in place (an imported
// file), which ends within a tick. A job writing its document (a download, the emulator's
// preparation) is cancelled once that write is done: the writer cannot stop halfway through
// the model, and the document must not be left to it.
class CProgressController : public QObject {
    Q_OBJECT

public:
    enum class Tick { Running, Ok, Cancel };
    enum class CancelOutcome {
        Refused,
        Cancelled,
        // A load was cancelled: the half-loaded document must be closed.
        CloseDocument
    };

    // link: where download, upload and revert read their progress and job name; may be null
    // for the other types.
    explicit CProgressController(CProgressType::Type type, CDeviceLink* link = nullptr,
                                 QObject* parent = nullptr);
    ~CProgressController() override;
    CProgressController(const CProgressController&) = delete;
    CProgressController& operator=(const CProgressController&) = delete;

    // A save's file name and whether it packs a ZCF file; they name the title and first text.
    void SetSaveFile(const std::string& fileName, bool packsFile);

    CProgressType::Type GetType() const { return m_type; }
    std::string GetTitle() const;
    int GetTimerPeriod() const;
    // The dialog's completion event ("Tessaro Progress Event").
    const std::shared_ptr<CCompletionEvent>& GetEvent() const { return m_event; }

    // Resets the event, sets the first text and starts the worker with this dialog as its
    // owner. False when the worker could not be started, or when a worker abandoned by an
    // earlier cancel is still running after a few seconds (so one job runs at a time).
    bool Start(std::unique_ptr<CWorkerThread> worker);
    // One timer tick.
    Tick Poll();
    CancelOutcome Cancel();
    bool IsRunning() const { return m_running; }

    int GetProgressValue() const { return m_value; }
    const std::string& GetProgressText() const { return m_text; }

signals:
    void ProgressChanged(int value, const QString& text);
    void Finished(bool ok);

private:
    void Update();
    void UpdateFromLink();
    bool ReadsProcessProgress() const;
    void End(Tick end);

    CProgressType::Type m_type;
    CDeviceLink* m_link;
    std::shared_ptr<CCompletionEvent> m_event;
    std::shared_ptr<CJobState> m_state;
    QTimer m_timer;
    std::string m_saveFile;
    bool m_savePacks = true;
    bool m_running = false;
    Tick m_end = Tick::Cancel;
    int m_value = 0;
    std::string m_text;
};

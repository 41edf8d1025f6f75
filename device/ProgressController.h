#pragma once

#include "ProgressType.h"

#include <memory>
#include <string>

class CCompletionEvent;
class CDeviceLink;
class CJobState;
class CWorkerThread;

// The progress dialog without its window: starts one worker, and on every tick of the
// dialog's timer (GetTimerPeriod) either ends (the worker has signalled) or refreshes the
// progress value and text the dialog shows. Used on the window's thread only.
//
// Cancel ends the dialog at once without waiting for the worker: the device link is asked
// to give up its blocking call, the job is marked cancelled (its waits end, it shows no more
// messages) and "DATA" is emptied; the worker then ends on its own and signals an event no
// one polls any more. A save cannot be cancelled. Nor can a job while it reads or writes
// its document (a load in its busy phase, a download or emulator preparation writing the
// configuration): the document must not be closed under it, so the cancel is refused and
// may be repeated.
class CProgressController {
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
    explicit CProgressController(CProgressType::Type type, CDeviceLink* link = nullptr);
    ~CProgressController();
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

private:
    void Update();
    void UpdateFromLink();

    CProgressType::Type m_type;
    CDeviceLink* m_link;
    std::shared_ptr<CCompletionEvent> m_event;
    std::shared_ptr<CJobState> m_state;
    std::string m_saveFile;
    bool m_savePacks = true;
    bool m_running = false;
    Tick m_end = Tick::Cancel;
    int m_value = 0;
    std::string m_text;
};

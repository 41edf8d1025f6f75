#include "ProgressController.h"

#include "CcfLibrary.h"
#include "CompletionEvent.h"
#include "DeviceLink.h"
#include "JobState.h"
#include "Progress.h"
#include "WorkFolderCleaner.h"
#include "WorkerThread.h"

#include <QAbstractEventDispatcher>

namespace {

constexpr std::chrono::seconds EarlierWorkerTimeout(10);

} // namespace

CProgressController::CProgressController(CProgressType::Type type, CDeviceLink* link,
                                         QObject* parent)
    : QObject(parent), m_type(type), m_link(link),
      m_event(std::make_shared<CCompletionEvent>(CCompletionEvent::ProgressEventName)) {
    m_timer.setInterval(GetTimerPeriod());
    connect(&m_timer, &QTimer::timeout, this, &CProgressController::Poll);
}

CProgressController::~CProgressController() {
    m_event->SetListener(nullptr);
}

void CProgressController::SetSaveFile(const std::string& fileName, bool packsFile) {
    m_saveFile = fileName;
    m_savePacks = packsFile;
}

std::string CProgressController::GetTitle() const {
    return CProgressType::Title(m_type, m_savePacks);
}

int CProgressController::GetTimerPeriod() const {
    const CProgressType::Info* info = CProgressType::Find(m_type);
    return info ? info->timerPeriodMs : 50;
}

bool CProgressController::Start(std::unique_ptr<CWorkerThread> worker) {
    // A worker abandoned by an earlier cancel may still be ending; it must be gone before the
    // next job uses the remote and the working folders.
    if (!worker || m_running || !CWorkerThread::WaitForAllWorkers(EarlierWorkerTimeout))
        return false;
    m_event->Reset();
    m_state = worker->GetState();
    m_text = CProgressType::FirstText(m_type, m_saveFile);
    m_value = 0;
    // The process-wide value still holds where the last load or save ended (100), and a load
    // only adds to it: it starts again from nothing.
    if (ReadsProcessProgress())
        CProgress::Set(0);
    m_state->SetProgressText(m_text);
    worker->SetOwner(m_event);
    m_running = CWorkerThread::Start(std::move(worker));
    m_end = Tick::Cancel;
    // A thread without an event dispatcher has no timers: its owner polls.
    if (m_running && QAbstractEventDispatcher::instance(thread())) {
        m_timer.start();
        // The job's end is seen at once rather than at the next tick: a short job does not
        // wait a whole period for its window.
        m_event->SetListener([this] {
            QMetaObject::invokeMethod(
                this, [this] { Poll(); }, Qt::QueuedConnection);
        });
    }
    return m_running;
}

// The signal comes last, so a receiver finds the controller ended.
void CProgressController::End(Tick end) {
    m_running = false;
    m_end = end;
    m_timer.stop();
    emit Finished(end == Tick::Ok);
}

CProgressController::Tick CProgressController::Poll() {
    if (!m_running)
        return m_end;
    // The worker stores its result before it signals, so the result read here is final.
    if (m_event->Wait(std::chrono::milliseconds(1))) {
        const Tick end = m_state->GetResult() ? Tick::Ok : Tick::Cancel;
        End(end);
        return end;
    }
    const int value = m_value;
    const std::string text = m_text;
    Update();
    if (value != m_value || text != m_text)
        emit ProgressChanged(m_value, QString::fromStdString(m_text));
    return Tick::Running;
}

bool CProgressController::ReadsProcessProgress() const {
    return m_type == CProgressType::PROG_LOAD || m_type == CProgressType::PROG_SAVE ||
           m_type == CProgressType::PROG_SIMULATE;
}

void CProgressController::UpdateFromLink() {
    // Between the remote's jobs (while saving, translating) the worker's own text and the
    // progress shown last stay: the link's figure then belongs to its last job, perhaps one of
    // an earlier command.
    const std::string job = m_link ? m_link->Vorn_GetJobName() : std::string();
    if (job.empty()) {
        m_text = m_state->GetProgressText();
        return;
    }
    m_value = m_link->Dvlink_GetProgress();
    m_text = job;
}

void CProgressController::Update() {
    switch (m_type) {
    case CProgressType::PROG_DOWNLOAD:
    case CProgressType::PROG_UPLOAD:
    case CProgressType::PROG_REVERT:
        UpdateFromLink();
        break;
    case CProgressType::PROG_LOAD:
        m_value = static_cast<int>(CProgress::Get());
        m_text = m_state->GetProgressText();
        break;
    case CProgressType::PROG_SAVE:
    case CProgressType::PROG_SIMULATE:
        m_value = static_cast<int>(CProgress::Get());
        break;
    case CProgressType::PROG_IMPORT:
        m_value = ZIR_GetProgress();
        break;
    case CProgressType::PROG_GALLERY_IMPORT:
    case CProgressType::PROG_IR_IMPORT:
        m_value = m_state->GetProgressValue();
        m_text = m_state->GetProgressText();
        break;
    }
}

CProgressController::CancelOutcome CProgressController::Cancel() {
    if (!m_running || m_type == CProgressType::PROG_SAVE)
        return CancelOutcome::Refused;
    if (m_type == CProgressType::PROG_LOAD) {
        // The reader cannot leave a document half-built; the cancel waits for a later try.
        if (!m_state->TryAbandonDocument())
            return CancelOutcome::Refused;
        m_state->RequestCancel();
    } else {
        // Marked first, so the worker knows why its call failed once the link gives up, and
        // stops right after a document write in progress.
        if (!m_state->RequestCancel())
            return CancelOutcome::Refused;
        if (m_link)
            m_link->Cancel();
        m_state->AbandonDocument();
    }
    // The imports work without the work folders: the gallery's in a folder of its own, which
    // it empties itself, the IR codes' straight from the files.
    if (m_type != CProgressType::PROG_GALLERY_IMPORT && m_type != CProgressType::PROG_IR_IMPORT)
        CWorkFolderCleaner::Empty("DATA");
    const CancelOutcome outcome = m_type == CProgressType::PROG_LOAD ? CancelOutcome::CloseDocument
                                                                     : CancelOutcome::Cancelled;
    End(Tick::Cancel);
    return outcome;
}

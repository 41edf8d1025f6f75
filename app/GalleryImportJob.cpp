#include "GalleryImportJob.h"

#include "DlgProgress.h"
#include "JobState.h"

#include <QApplication>
#include <chrono>

namespace {

// A cancelled import stops at its next row; the rollback after it is short.
constexpr std::chrono::seconds RollbackWait(30);

} // namespace

bool CGalleryImportJob::Run() {
    CGalleryImportGuard guard;
    CJobState& state = State();
    guard.SetCancelled([&state] { return state.IsCancelled(); });
    guard.SetProgress([&state](int percent, const std::string& text) {
        state.SetProgressValue(percent);
        state.SetProgressText(text);
    });
    guard.SetCommit([&state] { return state.Commit(); });
    *m_result = m_work(guard);
    return m_result->outcome != CFactoryGallery::ImportOutcome::Cancelled;
}

CFactoryGallery::ImportResult
CGalleryImportJob::RunWithProgress(QWidget* parent, const CFactoryGallery::ImportWork& work) {
    auto result = std::make_shared<CFactoryGallery::ImportResult>();
    const CDlgProgress::Result shown =
        CDlgProgress::Run(parent, CProgressType::PROG_GALLERY_IMPORT,
                          std::make_unique<CGalleryImportJob>(work, result));
    if (!shown.cancelled)
        return *result;
    // The window closed at once; the gallery is as it was only once the worker has let go.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ended = CWorkerThread::WaitForAllWorkers(RollbackWait);
    QApplication::restoreOverrideCursor();
    CFactoryGallery::ImportResult cancelled;
    cancelled.outcome = CFactoryGallery::ImportOutcome::Cancelled;
    cancelled.reason = ended ? CGalleryImportGuard::CancelledText
                             : "the cancelled import had not ended after 30 seconds";
    return cancelled;
}

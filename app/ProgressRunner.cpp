/*
 * Passes a job's parts to CDlgProgress::Run and copies its result into an Outcome.
 */
#include "ProgressRunner.h"

#include "DlgProgress.h"
#include "WorkerThread.h"

CProgressRunner::Outcome CProgressRunner::Run(QWidget* parent, Job job) {
    // The dialog's second field takes the negation of savePacks.
    const CDlgProgress::SaveFile save{job.saveFile, !job.savePacks};
    const CDlgProgress::Result result =
        CDlgProgress::Run(parent, job.type, std::move(job.worker), job.link, save);
    return Outcome{result.ok, result.closeDocument};
}

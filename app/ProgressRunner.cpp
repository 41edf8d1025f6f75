#include "ProgressRunner.h"

#include "ProgressController.h"
#include "WorkerThread.h"

#include <QEventLoop>

CProgressRunner::Outcome CProgressRunner::Run(QWidget* parent, Job job) {
    (void)parent;
    CProgressController controller(job.type, job.link);
    if (job.type == CProgressType::PROG_SAVE)
        controller.SetSaveFile(job.saveFile, job.savePacks);
    Outcome outcome;
    QEventLoop loop;
    QObject::connect(&controller, &CProgressController::Finished, &loop, [&](bool ok) {
        outcome.ok = ok;
        loop.quit();
    });
    if (!controller.Start(std::move(job.worker)))
        return outcome;
    loop.exec();
    return outcome;
}

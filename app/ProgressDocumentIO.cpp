/*
 * Runs each save and load of a configuration on a CProgressThread inside a CProgressRunner job,
 * under the window given to SetWindow, and answers whether the runner reports the job ok.
 */
#include "ProgressDocumentIO.h"

#include "DocVorn.h"
#include "ProgressRunner.h"
#include "ProgressThread.h"

#include <QFileInfo>

bool CProgressDocumentIO::Save(CDocVorn& document, const std::string& path) {
    auto worker = std::make_unique<CProgressThread>(CProgressThread::JobSave);
    worker->SetDocument(&document);
    worker->SetSavePath(path);
    CProgressRunner::Job job;
    job.type = CProgressType::PROG_SAVE;
    job.worker = std::move(worker);
    // Only the file name, without its folders, goes to the dialog.
    job.saveFile = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
    return CProgressRunner::Run(m_window, std::move(job)).ok;
}

bool CProgressDocumentIO::Load(CDocVorn& document, const std::string& path) {
    // The load worker is given only the document, so the path reaches it through the file name set
    // here.
    document.SetFileName(path);
    auto worker = std::make_unique<CProgressThread>(CProgressThread::JobLoad);
    worker->SetDocument(&document);
    CProgressRunner::Job job;
    job.type = CProgressType::PROG_LOAD;
    job.worker = std::move(worker);
    return CProgressRunner::Run(m_window, std::move(job)).ok;
}

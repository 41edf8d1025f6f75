#pragma once

#include "FactoryGallery.h"
#include "WorkerThread.h"

#include <memory>

class QWidget;

// A gallery import on a worker thread behind the progress window: the window's thread stays
// free to repaint and to take Cancel, whatever the export file holds. The guard reads the
// window's Cancel, shows the import's steps, and takes the job past its point of no return
// just before the commit, so a cancel either undoes all of it or comes too late to undo any.
class CGalleryImportJob : public CWorkerThread {
public:
    CGalleryImportJob(CFactoryGallery::ImportWork work,
                      std::shared_ptr<CFactoryGallery::ImportResult> result)
        : m_work(std::move(work)), m_result(std::move(result)) {}

    // The runner the gallery window gives the gallery: runs the work under the progress
    // window and, after a cancel, waits for the worker to have rolled back.
    static CFactoryGallery::ImportResult RunWithProgress(QWidget* parent,
                                                         const CFactoryGallery::ImportWork& work);

protected:
    bool Run() override;

private:
    CFactoryGallery::ImportWork m_work;
    std::shared_ptr<CFactoryGallery::ImportResult> m_result;
};

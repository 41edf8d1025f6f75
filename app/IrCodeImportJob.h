#pragma once

#include "IrCodeImport.h"
#include "WorkerThread.h"

#include <memory>
#include <string>
#include <vector>

class CRegistry;

// IR code files imported into the IR code database on a worker thread behind the progress
// window, so that the window stays free to repaint and to take Cancel however many files
// there are. The worker opens a connection of its own (a connection belongs to its thread).
// Each file goes in whole or not at all; a cancel stops before the next file, and the files
// imported until then stay.
class CIrCodeImportJob : public CWorkerThread {
public:
    struct Work {
        std::vector<std::string> files;
        std::string deviceType;              // empty: the default
        std::string brand;                   // empty: the default
        std::string connect;                 // the IR code database's connect string
        const CRegistry* settings = nullptr; // the login of a server; may be null
    };
    using Results = std::vector<CIrCodeImport::FileResult>;

    CIrCodeImportJob(Work work, std::shared_ptr<Results> results)
        : m_work(std::move(work)), m_results(std::move(results)) {}

protected:
    bool Run() override;

private:
    Work m_work;
    std::shared_ptr<Results> m_results;
};

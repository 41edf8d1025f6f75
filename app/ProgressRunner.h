#pragma once

#include "ProgressType.h"

#include <memory>
#include <string>

class CDeviceLink;
class CWorkerThread;
class QWidget;

// Runs one long job behind the modal progress dialog and answers how it ended.
class CProgressRunner {
public:
    struct Outcome {
        bool ok = false;
        // A load was cancelled: its half-loaded document must be closed.
        bool closeDocument = false;
    };

    struct Job {
        CProgressType::Type type = CProgressType::PROG_LOAD;
        std::unique_ptr<CWorkerThread> worker;
        // Where a transfer reads its progress; null for the other jobs.
        CDeviceLink* link = nullptr;
        // A save's file name and whether it packs a ZCF file (its title and first text).
        std::string saveFile;
        bool savePacks = true;
    };

    static Outcome Run(QWidget* parent, Job job);
};

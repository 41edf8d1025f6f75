/*
 * Runs on the worker thread. It opens its own database connection, then imports the files one at a
 * time through a single CIrCodeImport. Before each file it publishes progress, and it appends each
 * file's result to the shared vector.
 */
#include "IrCodeImportJob.h"

#include "CeDatabase.h"
#include "JobState.h"
#include "ScriptedPrompt.h"

#include <QFileInfo>

bool CIrCodeImportJob::Run() {
    CJobState& state = State();
    // Nobody can answer a message on this thread: the reason goes into the results instead.
    CScriptedPrompt quiet;
    CCeDatabase database(quiet, m_work.settings);
    if (!database.OpenDatabase(m_work.connect)) {
        CIrCodeImport::FileResult failed;
        failed.error = "the IR code database cannot be opened";
        m_results->push_back(failed);
        return false;
    }
    CIrCodeImport import(*database.GetDatabase(), m_work.deviceType, m_work.brand);
    const std::size_t count = m_work.files.size();
    for (std::size_t i = 0; i < count && !state.IsCancelled(); ++i) {
        const std::string& file = m_work.files[i];
        // Progress is the share of files started before this one: with 4 files it reads 0, 25, 50
        // and 75, then 100 after the loop.
        state.SetProgressValue(int(i * 100 / count));
        state.SetProgressText(
            "Importing " + QFileInfo(QString::fromStdString(file)).fileName().toStdString() + " (" +
            std::to_string(i + 1) + " of " + std::to_string(count) + ")...");
        m_results->push_back(import.ImportFile(file));
    }
    state.SetProgressValue(100);
    // A cancel seen at the end reports failure even when every file was done.
    return !state.IsCancelled();
}

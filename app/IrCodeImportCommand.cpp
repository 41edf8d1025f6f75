/*
 * Runs the IR code import as a chain of questions followed by one message. Open asks for the
 * files, then for the target device type and brand, and hands both to Import. Import runs a
 * CIrCodeImportJob behind the progress window and collects each file's result through a vector it
 * shares with the job. Summary turns those results into the closing message. OfferedNames fills
 * the target dialog from a database connection opened with a quiet prompt, so a failure there only
 * leaves the lists empty.
 */
#include "IrCodeImportCommand.h"

#include "CeDatabase.h"
#include "DlgIrCodeImportTarget.h"
#include "DlgProgress.h"
#include "FileDialogStart.h"
#include "IrCodeDatabase.h"
#include "Prompt.h"
#include "ScriptedPrompt.h"

#include <QApplication>
#include <QFileInfo>
#include <algorithm>
#include <chrono>

namespace {

// A cancelled import stops after the file in hand, whose transaction is short.
constexpr std::chrono::seconds FinishWait(30);

// Description and pattern pairs are separated by '|', and the patterns of one pair are joined by
// ';'; the list ends with '||'.
constexpr const char* Filter =
    "IR code files (*.conf *.lircd.conf *.toml *.ir *.csv *.txt)|*.conf;*.lircd.conf;*.toml;"
    "*.ir;*.csv;*.txt|All Files (*.*)|*.*||";

// Keeps only the last path component, as the summary shows it; for example, "D:/ir/tv.conf" gives
// "tv.conf".
std::string Name(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

} // namespace

CIrCodeImportCommand::CIrCodeImportCommand(QWidget& window, CPrompt& prompt,
                                           const CRegistry* settings)
    : QObject(&window), m_window(window), m_prompt(prompt), m_settings(settings) {}

void CIrCodeImportCommand::Open() {
    const CFileDialogStart start(m_settings, FolderSetting);
    CPrompt::FileDialog dialog;
    dialog.title = "Import IR Codes";
    dialog.filter = Filter;
    dialog.startFolder = start.Folder();
    const std::vector<std::string> files = m_prompt.AskOpenFiles(dialog);
    if (files.empty())
        return;
    // Cancelling the file dialog or the target dialog returns before anything is imported or
    // reported.
    const std::optional<CIrImportTarget> target = AskTarget();
    if (!target)
        return;
    bool cancelled = false;
    const CIrCodeImportJob::Results results = Import(files, *target, cancelled);
    // The start folder is taken from the first chosen file and is remembered only when at least
    // one file went in, so a run where every file failed keeps the folder of the last good import.
    if (std::any_of(results.begin(), results.end(),
                    [](const CIrCodeImport::FileResult& result) { return result.Imported(); }))
        start.Remember(files.front());
    // The icon is a warning when there are no results or when the last result was not imported. A
    // failed database open leaves one failed result and so warns; a cancel after files that all
    // succeeded still shows Information.
    m_prompt.Tell(Summary(results, *target, cancelled), "Import IR Codes",
                  results.empty() || !results.back().Imported() ? CPrompt::Icon::Warning
                                                                : CPrompt::Icon::Information);
}

// The dialog starts at the names of the last import, or the defaults. The accepted choice is saved
// before the import runs, so it is kept even if the import then fails.
std::optional<CIrImportTarget> CIrCodeImportCommand::AskTarget() {
    const auto [deviceTypes, brands] = OfferedNames();
    CDlgIrCodeImportTarget dialog(m_prompt, deviceTypes, brands, CIrImportTarget::Load(m_settings),
                                  &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const CIrImportTarget target = dialog.Target();
    target.Save(m_settings);
    return target;
}

std::pair<QStringList, QStringList> CIrCodeImportCommand::OfferedNames() const {
    // A database that cannot be opened offers nothing; the import then says why it failed.
    CScriptedPrompt quiet;
    // The quiet prompt takes the database's messages, so opening it here puts up no message of its
    // own before the dialog.
    CCeDatabase database(quiet, m_settings);
    if (!database.OpenDatabase(Connect))
        return {};
    CIrCodeDatabase queries(database);
    return {CIrImportTarget::DeviceTypes(queries), CIrImportTarget::Brands(queries)};
}

CIrCodeImportJob::Results CIrCodeImportCommand::Import(const std::vector<std::string>& files,
                                                       const CIrImportTarget& target,
                                                       bool& cancelled) {
    // The results vector is owned jointly with the job, so the worker can still append to it after
    // the progress window has returned on Cancel.
    auto results = std::make_shared<CIrCodeImportJob::Results>();
    CIrCodeImportJob::Work work{files, target.deviceType.toStdString(), target.brand.toStdString(),
                                Connect, m_settings};
    // The progress window returns when the job ends or, on Cancel, while the worker may still be
    // running.
    const CDlgProgress::Result shown =
        CDlgProgress::Run(&m_window, CProgressType::PROG_IR_IMPORT,
                          std::make_unique<CIrCodeImportJob>(work, results));
    cancelled = shown.cancelled;
    if (shown.cancelled) {
        // The window closed at once; the results are whole only once the worker has ended.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The wait is bounded by FinishWait, and the busy cursor stays up for its whole length.
        CWorkerThread::WaitForAllWorkers(FinishWait);
        QApplication::restoreOverrideCursor();
    }
    // Returns a copy of what was collected; the job holds its own reference to the shared vector.
    return *results;
}

std::string CIrCodeImportCommand::Summary(const CIrCodeImportJob::Results& results,
                                          const CIrImportTarget& target, bool cancelled) {
    // One pass over the results. Refused definitions are summed from every result, imported or
    // not, while added, changed and unchanged count only the imported files.
    int imported = 0, added = 0, changed = 0, unchanged = 0, refused = 0;
    std::string failures;
    for (const CIrCodeImport::FileResult& result : results) {
        refused += result.refused;
        if (!result.Imported()) {
            // A result with no file name is the job's database failure, so it is shown as "The
            // database" rather than as a file.
            failures += "\n" +
                        (result.file.empty() ? std::string("The database") : Name(result.file)) +
                        ": " + result.error;
            continue;
        }
        ++imported;
        added += result.added;
        changed += result.changed;
        unchanged += result.unchanged;
    }
    // For example, three files where the second failed give "2 of 3 files imported: ..." and one
    // "Not imported" line for that file.
    std::string text = std::to_string(imported) + " of " + std::to_string(results.size()) +
                       " files imported: " + std::to_string(added) + " codes added, " +
                       std::to_string(changed) + " changed, " + std::to_string(unchanged) +
                       " already there.";
    if (refused > 0)
        text += " " + std::to_string(refused) +
                " definitions cannot be sent (\"tessaro-cli ir read\" names each with its reason).";
    text += "\nThey are under the device type \"" + target.deviceType.toStdString() +
            "\" and the brand \"" + target.brand.toStdString() +
            "\", one code set for each remote.";
    if (cancelled)
        text += "\nThe import was cancelled; the files before it stay imported.";
    if (!failures.empty())
        text += "\n\nNot imported:" + failures;
    return text;
}

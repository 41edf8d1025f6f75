#include "IrCodeImportCommand.h"

#include "DlgProgress.h"
#include "Prompt.h"

#include <QApplication>
#include <QFileInfo>
#include <chrono>

namespace {

// A cancelled import stops after the file in hand, whose transaction is short.
constexpr std::chrono::seconds FinishWait(30);

constexpr const char* Filter =
    "IR code files (*.conf *.lircd.conf *.toml *.ir *.csv *.txt)|*.conf;*.lircd.conf;*.toml;"
    "*.ir;*.csv;*.txt|All Files (*.*)|*.*||";

std::string Name(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

} // namespace

CIrCodeImportCommand::CIrCodeImportCommand(QWidget& window, CPrompt& prompt,
                                           const CRegistry* settings)
    : QObject(&window), m_window(window), m_prompt(prompt), m_settings(settings) {}

void CIrCodeImportCommand::Open() {
    CPrompt::FileDialog dialog;
    dialog.title = "Import IR Codes";
    dialog.filter = Filter;
    const std::vector<std::string> files = m_prompt.AskOpenFiles(dialog);
    if (files.empty())
        return;
    bool cancelled = false;
    const CIrCodeImportJob::Results results = Import(files, cancelled);
    m_prompt.Tell(Summary(results, cancelled), "Import IR Codes",
                  results.empty() || !results.back().Imported() ? CPrompt::Icon::Warning
                                                                : CPrompt::Icon::Information);
}

CIrCodeImportJob::Results CIrCodeImportCommand::Import(const std::vector<std::string>& files,
                                                       bool& cancelled) {
    auto results = std::make_shared<CIrCodeImportJob::Results>();
    CIrCodeImportJob::Work work{files, {}, {}, Connect, m_settings};
    const CDlgProgress::Result shown =
        CDlgProgress::Run(&m_window, CProgressType::PROG_IR_IMPORT,
                          std::make_unique<CIrCodeImportJob>(work, results));
    cancelled = shown.cancelled;
    if (shown.cancelled) {
        // The window closed at once; the results are whole only once the worker has ended.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        CWorkerThread::WaitForAllWorkers(FinishWait);
        QApplication::restoreOverrideCursor();
    }
    return *results;
}

std::string CIrCodeImportCommand::Summary(const CIrCodeImportJob::Results& results,
                                          bool cancelled) {
    int imported = 0, added = 0, changed = 0, unchanged = 0, refused = 0;
    std::string failures;
    for (const CIrCodeImport::FileResult& result : results) {
        refused += result.refused;
        if (!result.Imported()) {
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
    std::string text = std::to_string(imported) + " of " + std::to_string(results.size()) +
                       " files imported: " + std::to_string(added) + " codes added, " +
                       std::to_string(changed) + " changed, " + std::to_string(unchanged) +
                       " already there.";
    if (refused > 0)
        text += " " + std::to_string(refused) +
                " definitions cannot be sent (\"tessaro-cli ir read\" names each with its reason).";
    text += std::string("\nThey are under the device type \"") + CIrCodeImport::DefaultDeviceType +
            "\" and the brand \"" + CIrCodeImport::DefaultBrand +
            "\", one code set for each remote.";
    if (cancelled)
        text += "\nThe import was cancelled; the files before it stay imported.";
    if (!failures.empty())
        text += "\n\nNot imported:" + failures;
    return text;
}

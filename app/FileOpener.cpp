/*
 * Carries an open from the user's request to a shown window. OpenPath and OpenRecovered ask the
 * questions a path needs; OpenFile checks the header, loads on a worker behind the progress dialog
 * and hands the document to CDocumentWindows; ImportFile converts a CCF file in a temporary folder
 * before opening the result. Each failure resets the status bar to the ready text before returning
 * false. The origin decides whether the file joins the recent list or becomes a modified
 * configuration whose first save asks where.
 */
#include "FileOpener.h"

#include "AppContext.h"
#include "DocVorn.h"
#include "DocumentWindows.h"
#include "EditorMode.h"
#include "FileDialogStart.h"
#include "ImportedFileList.h"
#include "LinkLoopCheck.h"
#include "MainStatusBar.h"
#include "OpenCheck.h"
#include "ProductRecord.h"
#include "ProgressRunner.h"
#include "ProgressThread.h"
#include "Prompt.h"
#include "RecentFiles.h"
#include "Registry.h"
#include "TraceErrorCapture.h"
#include "WelcomeChoice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

void CFileOpener::Ready() {
    m_services.statusBar.showMessage(CMainStatusBar::ReadyText);
}

bool CFileOpener::OnFileOpen() {
    const CDocVorn* active = m_services.documents.GetActiveDocument();
    // A new document has no file yet, so only a saved active document's file is passed to the
    // dialog.
    const std::string own =
        active && !active->IsNewDocument() ? active->GetFileName() : std::string();
    const std::optional<std::string> path =
        CWelcomeChoice::AskOpenPath(m_services.registry, m_services.prompt, own);
    return path && OpenPath(*path, Origin::Command);
}

bool CFileOpener::OpenNewDocument() {
    std::unique_ptr<CDocVorn> document = m_services.documents.MakeDocument();
    m_services.context.RequestNewConfiguration(true);
    // A document that could not set itself up is dropped unshown.
    if (!document->OnNewDocument())
        return false;
    m_services.documents.Show(std::move(document));
    Ready();
    return true;
}

bool CFileOpener::OpenPath(const std::string& path, Origin origin) {
    // A file already open is never loaded twice; AskRevert decides instead.
    if (CDocVorn* open = m_services.documents.FindByFileName(path))
        return AskRevert(*open, path, origin);
    // Only standard mode asks; in advanced mode any file opens as it is.
    if (!m_services.mode.IsAdvancedMode() && COpenCheck::WasSavedInAdvancedMode(path) &&
        !AskMode(path))
        return false;
    if (OpenFile(path, origin))
        return true;
    // A file that failed to open leaves the recent list, so the list stops offering it.
    m_services.recent.RemoveFromRecentFileList(path);
    return false;
}

bool CFileOpener::OpenRecovered(const std::string& copyPath, const std::string& original) {
    if (!m_services.mode.IsAdvancedMode() && COpenCheck::WasSavedInAdvancedMode(copyPath) &&
        !AskMode(copyPath))
        return false;
    return OpenFile(copyPath, Origin::Recovery, original);
}

// The file is open already: from the recent-file list it only comes to the front; otherwise
// the user may go back to the saved file.
bool CFileOpener::AskRevert(CDocVorn& open, const std::string& path, Origin origin) {
    CDocumentWindows& documents = m_services.documents;
    if (origin == Origin::Recent) {
        documents.Activate(&open);
        return true;
    }
    const CPrompt::Answer answer =
        m_services.prompt.Ask("Do you want to revert to the saved " + path + "?", "",
                              CPrompt::Buttons::YesNo, CPrompt::Icon::Question);
    if (answer != CPrompt::Answer::Yes) {
        documents.Activate(&open);
        return false;
    }
    // The window goes without its save questions: the user has just chosen the saved file over its
    // changes.
    documents.CloseWithoutAsking(&open);
    if (OpenFile(path, origin))
        return true;
    m_services.recent.RemoveFromRecentFileList(path);
    return false;
}

// A file saved in advanced mode while the editor works in standard mode.
bool CFileOpener::AskMode(const std::string& path) {
    (void)path;
    const CPrompt::Answer answer = m_services.prompt.Ask(
        AdvancedFileText, "", CPrompt::Buttons::YesNoCancel, CPrompt::Icon::Question);
    // Cancel stops the open, No opens the file in standard mode, Yes switches the editor to
    // advanced mode first.
    if (answer == CPrompt::Answer::Cancel)
        return false;
    if (answer == CPrompt::Answer::Yes)
        m_services.mode.SetAdvancedMode(true);
    return true;
}

// "name: why." from the reader's errors; the first says most, the rest follow it.
std::string CFileOpener::NamedReasons(const std::string& path,
                                      const std::vector<std::string>& reasons) {
    std::string text = QFileInfo(QString::fromStdString(path)).fileName().toStdString() + ": ";
    if (reasons.empty())
        return text + "it could not be read.";
    // At most MaxReasons (3) are shown: reasons a, b, c, d for "x/y.zcf" give "y.zcf: a; b; c.".
    for (std::size_t i = 0; i < reasons.size() && i < MaxReasons; ++i)
        text += (i > 0 ? "; " : "") + reasons[i];
    return text + ".";
}

bool CFileOpener::OpenFile(const std::string& path, Origin origin, const std::string& displayName) {
    CPrompt& prompt = m_services.prompt;
    const CProductRecord product = CProductRecord::ZT4700();
    const QFileInfo file(QString::fromStdString(path));
    // Read before the check, which may make the file writable, so that the two reads compare
    // before and after.
    const bool wasReadOnly = file.exists() && !file.isWritable();
    if (COpenCheck(prompt, product).Check(path, origin == Origin::Recent) !=
        COpenCheck::Result::Open) {
        Ready();
        return false;
    }
    std::unique_ptr<CDocVorn> document = m_services.documents.MakeDocument();
    document->SetFileName(path);
    document->SetRecovered(origin == Origin::Recovery);
    // The check made a read-only file writable to read it: its save asks for a name.
    document->SetReadOnlyOrigin(wasReadOnly && QFileInfo(file.filePath()).isWritable());
    auto worker = std::make_unique<CProgressThread>(CProgressThread::JobLoad);
    worker->SetDocument(document.get());
    CProgressRunner::Job job;
    job.type = CProgressType::PROG_LOAD;
    job.worker = std::move(worker);
    // Created before the run, so errors logged during the load are collected for the failure
    // message.
    CTraceErrorCapture reasons(&m_services.log);
    const CProgressRunner::Outcome outcome =
        CProgressRunner::Run(&m_services.window, std::move(job));
    if (!outcome.ok) {
        // No message is shown when the outcome says the document is to be closed.
        if (!outcome.closeDocument)
            prompt.Ask(LoadFailedText + ("\n\n" + NamedReasons(path, reasons.Errors())), "",
                       CPrompt::Buttons::Ok, CPrompt::Icon::Warning);
        Ready();
        return false;
    }
    // Opened all the same, so that the user can mend it.
    if (const std::string loop = CLinkLoopCheck(*document).FindLoop(); !loop.empty())
        prompt.Ask("Warning: " + loop + "; the remote would run these links forever.", "",
                   CPrompt::Buttons::Ok, CPrompt::Icon::Warning);
    if (origin == Origin::Import || origin == Origin::Upload) {
        document->SetFileName(displayName);
        // Its first save asks where, so no file beside the CCF file is replaced unasked.
        document->SetNewDocument(true);
        document->SetModified(true);
    } else if (origin == Origin::Recovery) {
        // The changes the copy holds were never saved; the recovered flag makes the first
        // save ask, proposing the configuration's own name.
        if (!displayName.empty())
            document->SetFileName(displayName);
        document->SetModified(true);
    } else {
        // Only Command and Recent opens join the recent list and move the Open dialog's folder.
        m_services.recent.AddToRecentFileList(path);
        // The next Open starts where this one succeeded.
        CFileDialogStart(&m_services.registry, CWelcomeChoice::OpenFolderSetting).Remember(path);
    }
    m_services.documents.Show(std::move(document));
    Ready();
    return true;
}

bool CFileOpener::OnFileImport() {
    const std::optional<std::string> path =
        CWelcomeChoice::AskImportPath(m_services.registry, m_services.prompt);
    return path && ImportFile(*path);
}

bool CFileOpener::ImportFile(const std::string& ccfPath) {
    // Listed before conversion, so a CCF file whose import fails is listed all the same.
    CImportedFileList(m_services.registry).AddImportedFile(ccfPath);
    // The folder and the converted file in it are removed when scratch goes out of scope, after
    // OpenFile has loaded the document.
    QTemporaryDir scratch(QDir::tempPath() + "/tessaro-import-XXXXXX");
    if (!scratch.isValid())
        return false;
    const QFileInfo ccf(QString::fromStdString(ccfPath));
    // e.g. "/x/home.ccf" converts to "home.zcf" inside the temporary folder.
    const std::string converted = scratch.filePath(ccf.completeBaseName() + ".zcf").toStdString();
    auto worker = std::make_unique<CProgressThread>(CProgressThread::JobImport);
    worker->SetImport(ccfPath, converted);
    CProgressRunner::Job job;
    job.type = CProgressType::PROG_IMPORT;
    job.worker = std::move(worker);
    if (!CProgressRunner::Run(&m_services.window, std::move(job)).ok) {
        m_services.prompt.Ask(LoadFailedText, "", CPrompt::Buttons::Ok, CPrompt::Icon::Warning);
        Ready();
        return false;
    }
    // The configuration takes the .zcf name beside the CCF file: "/x/home.ccf" gives
    // "/x/home.zcf".
    const std::string name =
        (ccf.absolutePath() + "/" + ccf.completeBaseName() + ".zcf").toStdString();
    if (!OpenFile(converted, Origin::Import, name))
        return false;
    // The import folder is remembered only after the open succeeds.
    CFileDialogStart(&m_services.registry, CWelcomeChoice::ImportFolderSetting).Remember(ccfPath);
    return true;
}

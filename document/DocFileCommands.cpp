/*
 * Carries out the file commands of a CDocVorn: saving, saving under a chosen name, packing a
 * recovery copy and merging another configuration in. OnFileSave and OnFileSaveas go through
 * SaveAndReport, which wraps SaveFile in status text. SaveFile asks for a name through AskSaveName
 * when it needs one, writes through SaveTo, and then updates the document's name and flags.
 * Merging checks the file with CheckMergeFile, loads it into a temporary document and hands that
 * to the document's MergeLoadedDocument. The class holds only a reference to the document, so it
 * can be built for each command.
 */
#include "DocFileCommands.h"

#include "AppContext.h"
#include "DocVorn.h"
#include "DocumentIO.h"
#include "FileDialogStart.h"
#include "Prompt.h"
#include "RecoveryCopies.h"
#include "Registry.h"

#include <QFileInfo>
#include <algorithm>
#include <cctype>

namespace {

// Compares the ends of both strings backwards, one character at a time, ignoring case.
// "report.ZCF" ends with ".zcf", and a text shorter than the ending fails before any comparison.
bool EndsWithNoCase(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           std::equal(end.rbegin(), end.rend(), text.rbegin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Takes the part after the last backslash or slash, so "dir/home.zcf" gives "home.zcf"; a path
// with neither comes back whole.
std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// A configuration that matches its file has nothing to write, so this returns true at once without
// touching the status text.
bool CDocFileCommands::OnFileSave() {
    m_document.Trace("CDocVorn::OnFileSave");
    // A configuration never saved has no file yet, changed or not.
    if (!m_document.GetModified() && !m_document.IsNewDocument())
        return true;
    return SaveAndReport(false);
}

bool CDocFileCommands::OnFileSaveas() {
    m_document.Trace("CDocVorn::OnFileSaveas");
    return SaveAndReport(true);
}

// The status line shows the saving text for as long as the save runs and is emptied on both
// outcomes. FileSaved carries the name that SaveFile set, so a save-as reports the new path.
bool CDocFileCommands::SaveAndReport(bool bSaveAs) {
    CPrompt& prompt = m_document.GetApp().GetPrompt();
    prompt.ShowStatus("Saving...");
    const bool saved = SaveFile(bSaveAs);
    if (saved)
        emit m_document.FileSaved(QString::fromStdString(m_document.GetFileName()));
    prompt.ShowStatus("");
    return saved;
}

bool CDocFileCommands::SaveFile(bool bSaveAs) {
    m_document.Trace("CDocVorn::SaveFile");
    // A name is asked for on save-as and whenever the current name cannot be written back: a new,
    // recovered or read-only-origin configuration.
    const bool mustAsk = bSaveAs || m_document.IsNewDocument() || m_document.IsRecovered() ||
                         m_document.IsReadOnlyOrigin();
    std::string path = m_document.GetFileName();
    if (mustAsk) {
        const std::optional<std::string> chosen = AskSaveName();
        // A cancelled or refused name leaves the document and its flags untouched.
        if (!chosen)
            return false;
        path = *chosen;
    }
    // A failed write has already told the user; the name and the modified mark stay as they were,
    // so the configuration still counts as unsaved.
    if (!SaveTo(path))
        return false;
    // Only a save that succeeded decides where the next one starts and what the file is: a
    // folder no file can be written to (or a pseudo file system) is not offered again.
    if (mustAsk) {
        CFileDialogStart(m_document.GetApp().GetRegistry(),
                         m_document.GetProductRecord().saveFolderSetting)
            .Remember(path);
        m_document.SetRecovered(false);
        m_document.SetReadOnlyOrigin(false);
    }
    // SetFileName also refreshes the title. Clearing the modified mark here is what lets later
    // save and close commands see the configuration as saved.
    m_document.SetFileName(path);
    m_document.SetModified(false);
    m_document.SetNewDocument(false);
    return true;
}

// Steps of the save dialog: the proposed name, the filter, the remembered folder, the
// extension and the refusal of names holding ">". Nothing when the user cancels or the name
// is refused.
std::optional<std::string> CDocFileCommands::AskSaveName() {
    CAppContext& app = m_document.GetApp();
    const CProductRecord* record = &m_document.GetProductRecord();
    std::string proposed = NameOf(m_document.GetFileName());
    // An untitled placeholder name is not offered as a file name.
    if (proposed.rfind("Untitled", 0) == 0)
        proposed = "Unnamed";
    // A configuration saved before offers its own folder; a new one the last folder saved in.
    const std::string own = m_document.IsNewDocument() ? std::string() : m_document.GetFileName();
    const std::string start =
        CFileDialogStart(app.GetRegistry(), record->saveFolderSetting).Folder(own);
    CPrompt::FileDialog dialog{"", record->fileFilter, start, proposed, "zcf"};
    std::optional<std::string> chosen = app.GetPrompt().AskSaveFile(dialog);
    // An empty answer is treated like a cancel.
    if (!chosen || chosen->empty())
        return std::nullopt;
    std::string path = *chosen;
    // The extension is added only when it is missing in every letter case: "home" becomes
    // "home.zcf", while "home.ZCF" stays as it is.
    if (!EndsWithNoCase(path, ".zcf"))
        path += ".zcf";
    // The check runs on the name with its extension. The refusal returns nothing, so SaveFile
    // treats it like a cancel.
    if (path.find('>') != std::string::npos) {
        app.GetPrompt().Ask(path + "\nThe above file name is invalid.", "Save As",
                            CPrompt::Buttons::Ok, CPrompt::Icon::Warning);
        return std::nullopt;
    }
    return path;
}

bool CDocFileCommands::SaveTo(const std::string& path) {
    CAppContext& app = m_document.GetApp();
    if (app.GetDocumentIO().Save(m_document, path))
        return true;
    // The failure message names the path that could not be written.
    app.GetPrompt().Ask(std::string(SaveFailedText) + "\n" + path, "", CPrompt::Buttons::Ok,
                        CPrompt::Icon::Stop);
    return false;
}

bool CDocFileCommands::CreateRecoveryFile(const std::string& folder) {
    m_document.Trace("CDocVorn::CreateRecoveryFile");
    // Packing goes through the recovery copies helper with the document layer's file interface,
    // and its result is passed straight back.
    return CRecoveryCopies::Pack(m_document, m_document.GetApp().GetDocumentIO(), folder);
}

bool CDocFileCommands::CheckMergeFile(const std::string& path) {
    CAppContext& app = m_document.GetApp();
    CPrompt& prompt = app.GetPrompt();
    CDocumentIO& io = app.GetDocumentIO();
    const CProductRecord* own = &m_document.GetProductRecord();
    const int type = io.GetDocumentType(path);
    // Checks run in order: extension and readable type, then model, then format version. The first
    // check that fails shows its message and ends the merge.
    if (!EndsWithNoCase(path, ".zcf") || type == -1) {
        prompt.Ask("Merging file of this type is not supported by Halvex Tessaro. Please select "
                   "file of type *.zcf.",
                   "", CPrompt::Buttons::Ok, CPrompt::Icon::Warning);
        return false;
    }
    // A file of another model is refused with that model's name when the table knows its type, and
    // with a generic message otherwise.
    if (type != own->docType) {
        const CProductRecord* other = app.GetDocTypeTable().FindByType(type);
        if (other) {
            prompt.Ask("The file you are trying to merge is of " + other->modelName +
                           ". To merge of " + other->modelName + " to " + own->modelName +
                           " is not allowed. Please select the " + own->modelName + " .zcf file.",
                       "", CPrompt::Buttons::Ok, CPrompt::Icon::Warning);
        } else {
            prompt.Ask("The file you are trying to merge is not an " + own->modelName +
                           " zcf. Merge is not allowed. Please select a valid " + own->modelName +
                           " zcf file.",
                       "", CPrompt::Buttons::Ok, CPrompt::Icon::Warning);
        }
        return false;
    }
    const int major = io.GetDocumentVersionMajor(path);
    const int minor = io.GetDocumentVersionMinor(path);
    // Versions are compared major first. With an editor at 3.2, a file at 4.0 is refused, 3.4 asks
    // before going on, and 2.9 or 3.1 pass without a question.
    if (major > own->versionMajor) {
        prompt.Ask("The ZCF File you are trying to merge is not supported by this Editor. \n"
                   "Please install latest version of the Editor.",
                   "Incorrect Version of Editor", CPrompt::Buttons::Ok, CPrompt::Icon::Warning);
        return false;
    }
    if (major == own->versionMajor && minor > own->versionMinor) {
        const std::string text = "Warning: You are attempting to merge an ZCF format " +
                                 std::to_string(major) + "." + std::to_string(minor) +
                                 ". Some features might not be recognized by this version of "
                                 "Halvex Tessaro and might be lost when merging.  Continue merge?";
        // Any answer but yes stops the merge.
        if (prompt.Ask(text, "", CPrompt::Buttons::YesNo, CPrompt::Icon::Warning) !=
            CPrompt::Answer::Yes)
            return false;
    }
    return true;
}

bool CDocFileCommands::OnFileMerge() {
    m_document.Trace("CDocVorn::OnFileMerge");
    CAppContext& app = m_document.GetApp();
    // Merging uses the open dialog's folder setting, not the save folder. The merged file's folder
    // is remembered there only after a merge that went through.
    const CFileDialogStart openFolder(app.GetRegistry(), "File Open Path");
    const std::string own = m_document.IsNewDocument() ? std::string() : m_document.GetFileName();
    CPrompt::FileDialog dialog{"Merge File with Active Configuration",
                               "Configuration Files (*.zcf)|*.zcf|All Files (*.*)|*.*||",
                               openFolder.Folder(own), "", "zcf"};
    const std::optional<std::string> path = app.GetPrompt().AskOpenFile(dialog);
    if (!path || path->empty())
        return false;
    if (!CheckMergeFile(*path))
        return false;
    // The file is loaded into a separate document of this document's type, whose constructor fills
    // its own tables. It is destroyed when the command ends, after MergeLoadedDocument has moved
    // its folders out.
    CDocVorn loaded(app);
    loaded.SetDocType(m_document.GetDocType());
    loaded.SetFileName(*path);
    // A load failure leaves this configuration as it was.
    if (!app.GetDocumentIO().Load(loaded, *path)) {
        app.GetPrompt().Ask("Could not load the configuration file.", "", CPrompt::Buttons::Ok,
                            CPrompt::Icon::Warning);
        return false;
    }
    m_document.MergeLoadedDocument(loaded);
    openFolder.Remember(*path);
    return true;
}

/*
 * Holds the welcome dialog's state: the choice, the kind of a new configuration, the selected
 * index in the recent and imported lists, and the show-at-start box. It turns that state into a
 * Result. The constructor reads the kind and the box from the registry and copies both file lists.
 * Accept and Cancel write the box back, and Accept also saves the kind for New. Each list's index
 * runs from 0 to its size, where the size stands for "More Files..." and makes Accept ask for a
 * file through the prompt.
 */
#include "WelcomeChoice.h"

#include "FileDialogStart.h"
#include "ImportedFileList.h"
#include "ProductRecord.h"
#include "RecentFileList.h"
#include "Registry.h"

#include <QFileInfo>

CWelcomeChoice::CWelcomeChoice(const CRegistry& registry, const CRecentFileList& recent,
                               const CImportedFileList& imported, CPrompt& prompt)
    : m_registry(registry), m_prompt(prompt), m_recentFiles(recent.GetRecentFiles()),
      m_importedFiles(imported.GetImportedFiles()) {
    // Any stored value other than Advanced's 1, including 0 or an unknown number, gives Standard.
    m_kind = registry.GetRegistryValue(LastKindSetting) == static_cast<int>(Kind::Advanced)
                 ? Kind::Advanced
                 : Kind::Standard;
    m_showAtStart = registry.GetRegistryValue(ShowAtStartSetting) != 0;
    // With files to reopen, reopening the last one is the likely wish.
    m_choice = m_recentFiles.empty() ? Choice::New : Choice::Open;
}

std::vector<std::string> CWelcomeChoice::GetKindNames() {
    return {"Standard configuration", "Advanced configuration"};
}

const std::vector<std::string>& CWelcomeChoice::GetFiles(Choice list) const {
    return list == Choice::Import ? m_importedFiles : m_recentFiles;
}

int CWelcomeChoice::GetIndex(Choice list) const {
    return list == Choice::Import ? m_importIndex : m_openIndex;
}

bool CWelcomeChoice::SetIndex(Choice list, int index) {
    // An index equal to the list size is accepted, since it selects "More Files...". With two
    // recent files, 0 and 1 pick files, 2 is More Files and 3 is refused. New has no list.
    if (list == Choice::New || index < 0 || index > static_cast<int>(GetFiles(list).size()))
        return false;
    (list == Choice::Import ? m_importIndex : m_openIndex) = index;
    return true;
}

bool CWelcomeChoice::IsMoreFiles(Choice list) const {
    // With an empty list, index 0 already means More Files.
    return list != Choice::New && GetIndex(list) == static_cast<int>(GetFiles(list).size());
}

std::optional<std::string> CWelcomeChoice::AskPath(CPrompt& prompt,
                                                   const CPrompt::FileDialog& dialog) {
    std::optional<std::string> path = prompt.AskOpenFile(dialog);
    // No path and an empty path both count as a cancelled dialog.
    if (!path || path->empty())
        return std::nullopt;
    return path;
}

std::optional<std::string> CWelcomeChoice::AskOpenPath(const CRegistry& registry, CPrompt& prompt,
                                                       const std::string& documentFile) {
    const CPrompt::FileDialog dialog{
        "Open", CProductRecord::ZT4700().fileFilter,
        CFileDialogStart(&registry, OpenFolderSetting).Folder(documentFile), "", "zcf"};
    return AskPath(prompt, dialog);
}

std::optional<std::string> CWelcomeChoice::AskImportPath(const CRegistry& registry,
                                                         CPrompt& prompt) {
    const CPrompt::FileDialog dialog{"Import CCF File", CProductRecord::ZT4700().importFilter,
                                     CFileDialogStart(&registry, ImportFolderSetting).Folder(), "",
                                     "ccf"};
    return AskPath(prompt, dialog);
}

std::optional<std::string> CWelcomeChoice::ChosenPath(Choice list) {
    // SetIndex keeps the index within 0..size, so an index below the size always names a file.
    if (!IsMoreFiles(list))
        return GetFiles(list)[GetIndex(list)];
    return list == Choice::Import ? AskImportPath(m_registry, m_prompt)
                                  : AskOpenPath(m_registry, m_prompt);
}

std::optional<CWelcomeChoice::Result> CWelcomeChoice::Accept() {
    Result result;
    if (m_choice == Choice::New) {
        result.action = Result::Action::New;
        result.kind = m_kind;
        // The kind is saved only for New, while the box is saved for every accepted choice.
        m_registry.SaveRegistryValue(LastKindSetting, static_cast<int>(m_kind));
    } else {
        const std::optional<std::string> path = ChosenPath(m_choice);
        // The file dialog was cancelled, so nothing is saved and the caller keeps the welcome
        // dialog open.
        if (!path)
            return std::nullopt;
        result.action = m_choice == Choice::Open ? Result::Action::Open : Result::Action::Import;
        result.path = *path;
    }
    m_registry.SaveRegistryValue(ShowAtStartSetting, m_showAtStart ? 1 : 0);
    return result;
}

CWelcomeChoice::Result CWelcomeChoice::Cancel() {
    m_registry.SaveRegistryValue(ShowAtStartSetting, m_showAtStart ? 1 : 0);
    // The default Result has action Cancelled, an empty path and the Standard kind.
    return {};
}

bool CWelcomeChoice::ShowAtStart(const CRegistry& registry) {
    // Welcome must be exactly 1, while the box counts as ticked for any nonzero value.
    return registry.GetRegistryValue(WelcomeSetting) == 1 &&
           registry.GetRegistryValue(ShowAtStartSetting) != 0;
}

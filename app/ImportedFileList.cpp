/*
 * Keeps the imported-file list in four numbered text settings: each change reads all four, lets
 * CMostRecentPaths reorder or drop entries, and writes all four back.
 */
#include "ImportedFileList.h"

#include "MostRecentPaths.h"
#include "Registry.h"

std::string CImportedFileList::SettingName(int index) {
    // Settings are numbered from one: index 0 is "Import File1", index 3 "Import File4".
    return "Import File" + std::to_string(index + 1);
}

std::vector<std::string> CImportedFileList::GetImportedFiles() const {
    std::vector<std::string> stored;
    for (int i = 0; i < MaxEntries; ++i)
        stored.push_back(m_registry.GetRegistryText(SettingName(i)));
    return CMostRecentPaths(stored, MaxEntries).GetPaths();
}

void CImportedFileList::Store(const std::vector<std::string>& paths) const {
    // Emptied entries are written as empty texts: the settings store has no removal.
    for (int i = 0; i < MaxEntries; ++i)
        m_registry.SaveRegistryText(SettingName(i),
                                    i < static_cast<int>(paths.size()) ? paths[i] : "");
}

void CImportedFileList::AddImportedFile(const std::string& path) {
    CMostRecentPaths list(GetImportedFiles(), MaxEntries);
    list.Touch(path);
    Store(list.GetPaths());
}

bool CImportedFileList::RemoveImportedFile(const std::string& path) {
    CMostRecentPaths list(GetImportedFiles(), MaxEntries);
    // A path not in the list leaves the settings unwritten.
    if (!list.Remove(path))
        return false;
    Store(list.GetPaths());
    return true;
}

std::string CImportedFileList::GetImportedFile(int index) const {
    const std::vector<std::string> paths = GetImportedFiles();
    // The whole list is read on each call, so an index past the stored entries gives an empty
    // text.
    if (index < 0 || index >= static_cast<int>(paths.size()))
        return {};
    return paths[index];
}

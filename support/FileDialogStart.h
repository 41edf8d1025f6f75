#pragma once

#include <string>

class CRegistry;

// Where a file dialog starts: in the folder of the configuration it is about, else in the
// folder kept under its setting (the last one where a save or open of that kind succeeded),
// else in the user's home (an empty folder). The folder is kept only once the work the file
// was chosen for has succeeded, so a folder where nothing could be read or written is not
// offered again.
class CFileDialogStart {
public:
    // registry may be null (nothing is then remembered).
    CFileDialogStart(const CRegistry* registry, std::string setting)
        : m_registry(registry), m_setting(std::move(setting)) {}

    // documentFile: the configuration's file; a name without a folder (a new configuration)
    // or a folder that is gone is passed over.
    std::string Folder(const std::string& documentFile = {}) const;
    // Keeps the folder of the file the work succeeded with.
    void Remember(const std::string& path) const;

    // The folder a file lies in, when the file's path names one that exists.
    static std::string FolderOfFile(const std::string& path);
    // The folder when it exists; empty otherwise.
    static std::string ExistingFolder(const std::string& folder);

private:
    const CRegistry* m_registry;
    std::string m_setting;
};

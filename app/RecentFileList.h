#pragma once

#include "Registry.h"
#include "StoredPathList.h"

#include <string>
#include <vector>

// The four configuration files opened or saved last, newest first, kept in the settings
// group "<product version>/Recent File List" as "File1" to "File4". Each file is listed once
// however its path was spelled.
class CRecentFileList {
public:
    static constexpr int MaxEntries = 4;
    static constexpr const char* GroupName = "Recent File List";

    // The list beside the registry's Settings group, in its store and under its lock.
    explicit CRecentFileList(const CRegistry& registry);
    CRecentFileList(const CRecentFileList&) = delete;
    CRecentFileList& operator=(const CRecentFileList&) = delete;

    // Puts the file at the top of the list.
    void AddToRecentFileList(const std::string& path);
    // Takes the file out (after it failed to open); false when it was not listed.
    bool RemoveFromRecentFileList(const std::string& path);
    // The entry at index (0 the newest), or empty out of range.
    std::string GetRecentFile(int index) const;
    int GetNrOfRecentFiles() const;
    std::vector<std::string> GetRecentFiles() const;

private:
    CRegistry m_group;
    CStoredPathList m_list;
};

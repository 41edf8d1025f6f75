#pragma once

#include <string>

// The File menu's recent files as the commands that open and save configurations keep them:
// a file opened or saved goes to the top, one that failed to open leaves.
class CRecentFiles {
public:
    virtual void AddToRecentFileList(const std::string& path) = 0;
    virtual void RemoveFromRecentFileList(const std::string& path) = 0;

protected:
    // Never owned through this face.
    ~CRecentFiles() = default;
};

#pragma once

#include <QString>
#include <string>

// The mode a configuration file was saved in, from the Mode attribute of its document's root
// element: "ADVANCED", or "STANDARD" for anything else (as the editor treats a file that does
// not say ADVANCED).
class CZcfFileMode {
public:
    // Unpacks the file into the given folder (emptied before and after) to read its document.
    static QString Read(const std::string& path, const std::string& folder);
};

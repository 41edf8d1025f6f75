#pragma once

#include <QString>
#include <string>
#include <string_view>

// The mode a configuration file was saved in, from the Mode attribute of its document's root
// element: advanced when it says "ADVANCED", standard for anything else (as the editor treats a
// file that does not say ADVANCED). The one test for the open command, the command-line tool
// and the translation alike.
class CZcfFileMode {
public:
    // Reads only as far as the root element.
    static bool IsAdvancedDocument(std::string_view text);
    // The document read from the archive in memory; a file that cannot be read is standard.
    static bool IsAdvancedFile(const std::string& path);
    // "ADVANCED" or "STANDARD".
    static QString Read(const std::string& path);
};

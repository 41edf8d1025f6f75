#pragma once

#include <string>

class CDocVorn;

// Loads the system page template ("SystemPage.cfg", a ZCF file under another name) into the
// hidden template document, as the program does at start-up: the file is read through a
// copy named ".zcf", the system page is labelled, and the copy is removed.
class CSystemPageLoader {
public:
    static constexpr const char* FileName = "SystemPage.cfg";

    // From the shipped file, or from the given path.
    static bool Load(CDocVorn& document);
    static bool Load(CDocVorn& document, const std::string& path);
};

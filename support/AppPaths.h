#pragma once

#include <string>

// Where the program's working folders live: the application folder is $TESSARO_HOME when
// set, otherwise the product's per-user data folder ("Halvex/Halvex Tessaro" below the
// user's data folder, the same for every program of the product). The working folders ("DATA",
// "DATA_UPLOAD", "SIMULATOR", "RECOVERY", "Gallery/Bitmaps", "Import") are directly below it.
class CAppPaths {
public:
    static std::string GetApplicationFolder();
    // The application folder joined with a relative path ("DATA", "Gallery/Bitmaps").
    static std::string Folder(const std::string& relative);

    // The folder of the running program.
    static std::string ProgramFolder();
    // A file shipped with the program: beside the executable (the build tree), or in
    // "../share/halvex-tessaro" relative to it (an installed program). Empty when missing.
    static std::string FindShippedFile(const std::string& name,
                                       const std::string& programFolder = ProgramFolder());
    // Documentation shipped with the program (the manual): beside the executable (the build
    // tree), or in "../share/doc/halvex-tessaro" relative to it, where a Debian package keeps
    // it. Empty when missing.
    static std::string FindDocumentation(const std::string& name,
                                         const std::string& programFolder = ProgramFolder());

    // Empties a folder: files are deleted, sub-folders emptied and removed; the folder itself
    // stays (and is created when missing). Files that cannot be removed are left; the rest is
    // still processed.
    static void CleanUpDir(const std::string& folder);
};

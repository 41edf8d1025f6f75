#pragma once

#include <string>

class CGallerySql;

// A gallery export file (".gef"): a ZIP archive holding the gallery's rows in a fresh
// database file of the embedded engine ("Gallery.db") and its bitmap files ("Bitmaps/"),
// with the archive comment naming the format's version. Whatever server the gallery lives
// on, any installation can import the file.
class CGalleryExport {
public:
    static constexpr const char* Comment = "V_1_0_0_0";

    // Writes the export of the gallery (its bitmap files in bitmapFolder) to path. The rows
    // are read in one transaction, so a second editor's change is in it whole or not at
    // all. The file is written beside path and renamed over it only when complete: a failed
    // export leaves an earlier file as it was. False with the reason.
    static bool Write(CGallerySql& gallery, const std::string& bitmapFolder,
                      const std::string& path, std::string& reason);

private:
    static bool FillDatabase(CGallerySql& gallery, const std::string& file, std::string& reason);
    static bool CopyBitmaps(CGallerySql& gallery, const std::string& bitmapFolder,
                            const std::string& target, std::string& reason);
};

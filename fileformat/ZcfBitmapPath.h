#pragma once

#include <optional>
#include <string>

// Turns the file name a BITMAP element gives (".\Bitmaps\Bitmap_id1.bmp", relative to the
// folder the container was unpacked into) into the path of a file inside that folder.
//
// A configuration file comes from anywhere, so its names are not trusted: absolute names,
// drive letters, ".." and symbolic links that lead out of the folder are refused, and only
// regular files are answered. Separators may be "\" or "/"; a name that does not match the
// case of the file on disk still finds it, as the folder names of configurations are compared
// without regard to case.
class CZcfBitmapPath {
public:
    // Finds the work folder's canonical path once for all the names of a read.
    explicit CZcfBitmapPath(const std::string& workFolder);

    // The path of the file (canonical where a link was followed), or nothing when the name is
    // refused or no such file exists inside the work folder.
    std::optional<std::string> Resolve(const std::string& fileName) const;
    static std::optional<std::string> Resolve(const std::string& workFolder,
                                              const std::string& fileName);

private:
    std::optional<std::string> m_root;
};

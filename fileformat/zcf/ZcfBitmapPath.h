#pragma once

#include <optional>
#include <string>
#include <unordered_map>

// Turns the file name a BITMAP element gives (".\Bitmaps\Bitmap_id1.bmp", relative to the
// folder the container was unpacked into) into the path of a file inside that folder.
//
// A configuration file comes from anywhere, so its names are not trusted: absolute names,
// drive letters, ".." and symbolic links that lead out of the folder are refused, and only
// regular files are answered. Names are found by the rule of CZcfName, as the archive in
// memory finds them.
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
    // What an entry of a folder is, as the folder's listing tells without following links.
    enum class Kind { Missing, Regular, Link, Other };
    struct Entry {
        std::string name; // empty when the folder has no such entry
        Kind kind = Kind::Missing;
    };
    // A folder's entries, by exact name and by folded name (the first spelling of those that
    // differ only in case).
    struct Listing {
        std::unordered_map<std::string, Kind> kinds;
        std::unordered_map<std::string, std::string> folded;
        // False when the folder could not be read whole (a folder that may be passed through
        // but not listed): an exact name is then asked for on its own.
        bool whole = false;
    };
    // A folder on the way to a file: its path, or nothing when it is missing.
    struct Folder {
        std::optional<std::string> path;
        bool linked = false;
    };
    // The folders on the way are the same for every name of a read ("Bitmaps"), so each is
    // looked up once.
    const Folder& FindFolder(const std::string& parent, const std::string& part) const;
    // The entry of a folder that a name finds: the exact spelling, otherwise the alphabetically
    // first that differs only in case.
    Entry FindEntry(const std::string& folder, const std::string& part) const;
    // A folder is listed at most once per read, and its names are then found without asking
    // the system again: a document names thousands of files in one folder, and asking for
    // each one (or listing the folder for every name that misses) made a large read slow.
    const Listing& List(const std::string& folder) const;

    std::optional<std::string> m_root;
    mutable std::unordered_map<std::string, Folder> m_folders;   // by parent + "/" + name
    mutable std::unordered_map<std::string, Listing> m_listings; // by folder path
};

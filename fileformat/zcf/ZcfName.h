#pragma once

#include <optional>
#include <string>
#include <vector>

// The names inside a configuration file: the document "ZazadaZudi.xml" and the bitmap files its
// BITMAP elements name (".\Bitmaps\Bitmap_id1.bmp"). Whether they are read from the archive in
// memory or from a folder it was unpacked into, one rule finds them: a name's components are
// compared without regard to case, one at a time; the exact spelling wins, and otherwise the
// alphabetically first (by bytes) of the spellings that differ only in case.
class CZcfName {
public:
    // The components of a relative name ("\" or "/" separators, "." and empty components
    // dropped), or nothing for a name that could leave its folder: empty, absolute, with a drive
    // letter or anything URL-like (":"), or with a ".." component.
    static std::optional<std::vector<std::string>> Components(std::string name);
    // The name as the case rule compares it.
    static std::string Folded(const std::string& name);
};

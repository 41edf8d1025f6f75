#pragma once

#include <string>

// File and folder names of the work folders are compared without regard to case: the
// configuration document written as "ZazadaZudi.xml" in "DATA" is the "data/zazadazudi.xml"
// the translation is asked for.
class CPathNoCase {
public:
    // The existing path whose components equal those of `path` apart from case (the exact
    // name when it exists, otherwise the alphabetically first that matches). When only the
    // last component is missing, the resolved folder joined with the name as given, so a new
    // file can be made there; when a folder on the way is missing, `path` unchanged.
    static std::string Resolve(const std::string& path);
    static bool SameIgnoringCase(const std::string& a, const std::string& b);
};

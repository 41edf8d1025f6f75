#pragma once

#include <string>

class CFolder;
class CFolderPage;
class CModelDocument;

// Finds the device and the page a command names. A name of digits only is an index (devices
// are counted over every top-level folder from 0, the System device; pages within their
// device from 0); any other is a name, matched exactly against the folder's name or, for a
// hidden folder, also against the name without its marker ("Page 1" for "[Page 1]"), the
// name the editor shows.
// A name two folders share is refused as ambiguous.
class CPageLookup {
public:
    // The device, or null with the reason in reason.
    static CFolder* FindDevice(const CModelDocument& document, const std::string& wanted,
                               std::string& reason);
    // The page of the device, or null with the reason in reason.
    static CFolderPage* FindPage(const CFolder& device, const std::string& wanted,
                                 std::string& reason);

private:
    static bool IsIndex(const std::string& wanted);
};

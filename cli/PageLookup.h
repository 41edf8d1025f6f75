#pragma once

#include <string>

class CFolder;
class CFolderPage;
class CModelDocument;

// Finds the device and the page a command names. A name of digits only is an index (devices
// are counted over every top-level folder from 0, the System device; pages within their
// device from 0); any other is a name, matched exactly against the folder's name or, for a
// name in square brackets (a hidden folder's), also against the name inside them ("Page 1"
// for "[Page 1]").
// A name two folders share is refused as ambiguous.
class CPageLookup {
public:
    // The device, or null with the reason in reason.
    static CFolder* FindDevice(const CModelDocument& document, const std::string& wanted,
                               std::string& reason);
    // The page of the device, or null with the reason in reason.
    static CFolderPage* FindPage(const CFolder& device, const std::string& wanted,
                                 std::string& reason);
    // The name a user sees: one in square brackets (a hidden folder's) without them.
    static std::string ShownName(const CFolder& folder);

private:
    static bool IsIndex(const std::string& wanted);
};

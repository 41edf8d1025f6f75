#pragma once

#include <string>
#include <utility>
#include <vector>

// Which part of the manual tells about a window: a table from the object name of a dialog,
// a properties page or a tool window to its page and section ("manual/files.html#open").
// F1 in a window opens the manual there.
class CHelpTopics {
public:
    using Entry = std::pair<const char*, const char*>;

    // Every window with a section of its own, by object name.
    static const std::vector<Entry>& Table();
    // The page and section for the window of that object name; empty when it has none.
    static std::string PageFor(const std::string& objectName);
};

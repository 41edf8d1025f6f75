#pragma once

#include <string>

class CFolderPage;
class CPrompt;

// The rules every widget that comes onto a page obeys: the page's widget limit, and what the
// overview pages (folder types 11 and 12, which the remote fills itself) refuse.
class CPageRules {
public:
    static constexpr const char* LimitMessage =
        "Maximum Number of Widgets in a Page can only be 255";

    // True when count more widgets fit on the page; otherwise the user is told and the
    // answer is false.
    static bool HasRoom(const CFolderPage& page, int count, CPrompt& prompt);
    // The device and page overview pages: widgets put on them carry no label, and groups
    // cannot be formed or pasted there.
    static bool IsOverviewPage(const CFolderPage& page);
};

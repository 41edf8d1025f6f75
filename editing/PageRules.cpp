/*
 * Checks that count more widgets stay within the page's maximum and warns the user when they would
 * not. Also picks out the two overview folder types.
 */
#include "PageRules.h"

#include "FolderPage.h"
#include "Prompt.h"

bool CPageRules::HasRoom(const CFolderPage& page, int count, CPrompt& prompt) {
    if (page.GetNrOfWidgets() + count <= page.GetMaxNrOfWidgets())
        return true;
    prompt.Tell(LimitMessage, {}, CPrompt::Icon::Warning);
    return false;
}

bool CPageRules::IsOverviewPage(const CFolderPage& page) {
    const int type = page.GetFolderType();
    return type == CFolder::TypeSystemPage2 || type == CFolder::TypeSystemPage3;
}

#pragma once

#include "PropShtProperties.h"

class CActionDialogs;
class CPrompt;
class CRegistry;

// The editor's pages of the properties sheet, each made when the sheet first shows it: the
// action and hard key pages open their dialogs through dialogs, every page asks and tells
// through prompt, and registry keeps what the pages remember (none remembers nothing).
class CPropertyPageFactory {
public:
    static CPropShtProperties::PageFactory Make(CActionDialogs& dialogs, CPrompt& prompt,
                                                CRegistry* registry);
};

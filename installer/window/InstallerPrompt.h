#pragma once

#include "MessageBoxPrompt.h"

// The installer's messages and questions: the shared message boxes, captioned with the
// program's name when the caller gives none.
class CInstallerPrompt : public CMessageBoxPrompt {
public:
    CInstallerPrompt();
};

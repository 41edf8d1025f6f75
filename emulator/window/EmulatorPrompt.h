#pragma once

#include "MessageBoxPrompt.h"

// The emulator's messages: the shared message boxes, captioned "Emulator" when the caller
// gives none.
class CEmulatorPrompt : public CMessageBoxPrompt {
public:
    CEmulatorPrompt();
};

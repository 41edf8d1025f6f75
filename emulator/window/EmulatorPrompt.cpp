/*
 * Sets up the shared message-box prompt under the program name "Emulator".
 */
#include "EmulatorPrompt.h"

CEmulatorPrompt::CEmulatorPrompt() {
    SetProgram("Emulator", QStringLiteral("EmulatorMessage"));
}

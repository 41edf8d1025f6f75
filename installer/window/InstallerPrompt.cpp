/*
 * Captions the shared message boxes with the installer's title and object name.
 */
#include "InstallerPrompt.h"

#include "InstallerState.h"

CInstallerPrompt::CInstallerPrompt() {
    SetProgram(CInstallerState::ProgramTitle, QStringLiteral("installerMessage"));
}

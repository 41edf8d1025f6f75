/*
 * Prepares and starts the emulator around the simulate job. Prepare records the IR database folder
 * and empties "SIMULATOR". Launch starts the program on the translated file only when the job
 * succeeded. A failed job and a program that will not start show the same warning.
 */
#include "EmulatorStarter.h"

#include "AppPaths.h"
#include "EmulatorProcess.h"
#include "Prompt.h"
#include "Registry.h"
#include "WorkFolderCleaner.h"

#include <QCoreApplication>
#include <QFileInfo>

CEmulatorStarter::CEmulatorStarter(CPrompt& prompt, const CRegistry* registry,
                                   CEmulatorProcess& process)
    : m_prompt(prompt), m_registry(registry), m_process(process), m_program(DefaultProgram()) {}

std::string CEmulatorStarter::DefaultProgram() {
    // Without an application object (tests, tools) the executable is found through /proc.
    const QString folder = QCoreApplication::instance()
                               ? QCoreApplication::applicationDirPath()
                               : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    // For example, an executable in /opt/app/bin gives /opt/app/bin/tessaro-emulator.
    return (folder + "/" + ProgramName).toStdString();
}

std::string CEmulatorStarter::TranslatedFile() {
    return CAppPaths::Folder("SIMULATOR/zazadazudi.cf");
}

void CEmulatorStarter::Prepare() const {
    // The IR database files lie in the application folder; this model names no sub-folder.
    if (m_registry)
        m_registry->SaveRegistryText(IRDatabaseSetting, CAppPaths::GetApplicationFolder());
    CWorkFolderCleaner::Empty("SIMULATOR");
}

bool CEmulatorStarter::Launch(bool jobSucceeded) const {
    // Short-circuit: after a failed job the program is never started, but the failure is still
    // shown.
    if (jobSucceeded && m_process.Start(m_program, {TranslatedFile()}))
        return true;
    m_prompt.Tell(FailedText, "", CPrompt::Icon::Warning);
    return false;
}

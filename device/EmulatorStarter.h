#pragma once

#include <string>

class CEmulatorProcess;
class CPrompt;
class CRegistry;

// Starting the emulator on the open configuration, around the progress dialog's simulate
// job (CProgressThread::JobSimulate), which writes and translates the configuration:
// Prepare before the job, Launch after it. The emulator is the program "tessaro-emulator"
// beside the running executable, given the translated configuration as its one argument.
class CEmulatorStarter {
public:
    static constexpr const char* FailedText = "Could not load the emulator.";
    static constexpr const char* IRDatabaseSetting = "QM410_IRDatabase";
    static constexpr const char* ProgramName = "tessaro-emulator";

    CEmulatorStarter(CPrompt& prompt, const CRegistry* registry, CEmulatorProcess& process);

    // Tells the emulator where the IR database lies and empties "SIMULATOR".
    void Prepare() const;
    // Starts the emulator when the job succeeded; otherwise, or when the program does not
    // start, shows the failure. True when it runs.
    bool Launch(bool jobSucceeded) const;

    // The program to start; the one beside the executable unless a test chose another.
    void SetProgram(const std::string& program) { m_program = program; }
    static std::string DefaultProgram();
    // "SIMULATOR/zazadazudi.cf" below the application folder.
    static std::string TranslatedFile();

private:
    CPrompt& m_prompt;
    const CRegistry* m_registry;
    CEmulatorProcess& m_process;
    std::string m_program;
};

#pragma once

class CAppContext;
class CDocVorn;
class CEmulatorProcess;
class QWidget;

// Tools > Emulator: writes and translates the open configuration for the emulator behind the
// progress dialog, then starts the emulator on the result. An emulator started before is
// ended first, and the application ends the last one when it exits.
class CEmulatorCommand {
public:
    CEmulatorCommand(CAppContext& app, CEmulatorProcess& process)
        : m_app(app), m_process(process) {}

    // True when the emulator runs; a failed preparation or start has shown its message, a
    // cancelled one shows none.
    bool Run(QWidget* parent, CDocVorn& document) const;
    // The program to start; the one beside the editor unless a test chose another. It is given
    // the translated configuration and "--title" with the configuration's name.
    void SetProgram(const char* program) { m_program = program; }

private:
    CAppContext& m_app;
    CEmulatorProcess& m_process;
    const char* m_program = nullptr;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

class QProcess;

// The emulator program started last, remembered so the application can end it when it
// exits. Starting another ends the one before. Window's thread only.
class CEmulatorProcess {
public:
    CEmulatorProcess();
    ~CEmulatorProcess();
    CEmulatorProcess(const CEmulatorProcess&) = delete;
    CEmulatorProcess& operator=(const CEmulatorProcess&) = delete;

    // True when the program started.
    bool Start(const std::string& program, const std::vector<std::string>& arguments);
    bool IsRunning() const;
    // Ends the program if it still runs.
    void Terminate();

private:
    std::unique_ptr<QProcess> m_process;
};

#pragma once

#include <mutex>
#include <string>

// The identity of the remote last seen on the serial line: its OEM id and model name, as the
// last identification found them. Written by the transfer workers, read by the window's
// thread, hence the lock.
class CConnectedRemote {
public:
    void SetConnectedOEM(const std::string& oem);
    std::string GetConnectedOEM() const;
    void SetConnectedPID(const std::string& pid);
    std::string GetConnectedPID() const;

private:
    mutable std::mutex m_mutex;
    std::string m_oem;
    std::string m_pid;
};

#pragma once

#include <mutex>
#include <string>

// The identity of the remote last seen on the serial line: its OEM id and model name, as the
// last identification found them, until a command finds it no longer answering. Written by the
// transfer workers, read by the window's thread, hence the lock.
class CConnectedRemote {
public:
    void SetConnectedOEM(const std::string& oem);
    std::string GetConnectedOEM() const;
    void SetConnectedPID(const std::string& pid);
    std::string GetConnectedPID() const;
    // The remote stopped answering (or its port went): nothing is known of it any more.
    void Forget();

private:
    mutable std::mutex m_mutex;
    std::string m_oem;
    std::string m_pid;
};

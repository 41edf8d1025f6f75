#pragma once

#include "VirtualRemote.h"
#include "VirtualRemoteServer.h"

#include <string>
#include <vector>

// The switches of tessaro-emulator. With --serve it is the virtual remote on a
// pseudo-terminal; the other switches shape that remote and its line.
class CEmulatorCommandLine {
public:
    bool serve = false;
    bool help = false;
    bool version = false;
    std::string link;
    std::string logFile;
    CVirtualRemote::Options remote;
    CVirtualRemoteServer::Options server;

    // False with the reason in GetError when a switch is unknown or its value wrong.
    bool Parse(const std::vector<std::string>& arguments);
    const std::string& GetError() const { return m_error; }

    static const char* Usage();

private:
    bool Switch(const std::string& name, const std::vector<std::string>& arguments,
                std::size_t& at);
    // The value after a switch; false when it is missing.
    bool Value(const std::vector<std::string>& arguments, std::size_t& at, std::string& value);
    bool Number(const std::vector<std::string>& arguments, std::size_t& at, long long low,
                long long& value);
    bool Fail(const std::string& reason);

    std::string m_error;
};

#pragma once

#include <string>

// The name the command-line messages begin with ("tessaro-cli: ..."). Programs built on the
// commands (the installer) set their own once in main, before any command runs.
class CProgramName {
public:
    static constexpr const char* Default = "tessaro-cli";

    static const std::string& Get();
    static void Set(std::string name);
};

#pragma once

#include <string>

class CRegistry;
class CTraceLog;

// Opens a program's trace log as every program of the product does at start: the file
// "<program name>.log" in the application folder, created anew, with the threshold of the
// setting "Log Level" (0, errors only, while the settings are missing).
class CTraceLogStart {
public:
    static constexpr const char* LogLevelSetting = "Log Level";

    // The file of a program's log.
    static std::string Path(const std::string& programName);
    // False when the file cannot be made; the threshold is set either way.
    static bool Open(CTraceLog& log, const std::string& programName, const CRegistry& settings);
};

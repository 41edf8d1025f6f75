#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDocVorn;
class CTraceLog;

// Makes the remote's device binary from a configuration: in memory from a document, or from
// the configuration document of a work folder (its pictures read relative to its folder) into
// a file. docs/formats/device-binary.md describes the format and what it keeps.
class CDeviceBinaryWriter {
public:
    // Refusals are also written to the log, when there is one.
    explicit CDeviceBinaryWriter(CTraceLog* log = nullptr) : m_pLog(log) {}

    // The binary of a document; false when the configuration exceeds the remote's limits.
    bool Encode(const CDocVorn& document, bool advancedMode, std::vector<std::uint8_t>& bytes);
    // Reads the configuration document and writes its binary. The binary file is replaced
    // only once the whole new binary is written.
    bool Write(const std::string& xmlPath, const std::string& binaryPath);

    // Why the last operation failed.
    const std::string& GetError() const { return m_error; }

    // Whether a configuration document was written in advanced mode: its root tag says so.
    static bool IsAdvancedModeDocument(const std::string& xmlPath);

private:
    bool Fail(const std::string& reason);

    CTraceLog* m_pLog;
    std::string m_error;
};

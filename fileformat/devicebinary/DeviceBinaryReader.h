#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CDocVorn;
class CTraceLog;

// Reads the remote's device binary: into a document, or from a file into a configuration
// document with its Bitmaps folder (16-grey pictures) that the configuration document reader
// accepts. A binary comes from outside: anything damaged or beyond the format's limits is
// refused with the reason, before the document is touched beyond emptying it.
class CDeviceBinaryReader {
public:
    // Refusals are also written to the log, when there is one.
    explicit CDeviceBinaryReader(CTraceLog* log = nullptr) : m_pLog(log) {}

    // Empties the document and fills it from the bytes. advancedMode, when given, receives the
    // mode the configuration was made in.
    bool Decode(const std::uint8_t* data, std::size_t size, CDocVorn& document,
                bool* advancedMode = nullptr);
    // Reads the binary file and writes the configuration document xmlPath, with its pictures
    // in a "Bitmaps" folder beside it. Nothing is written outside that folder, and the document
    // and Bitmaps folder already there are replaced only once the new ones are complete.
    bool Read(const std::string& binaryPath, const std::string& xmlPath);

    // Why the last operation failed.
    const std::string& GetError() const { return m_error; }

    // Larger files are refused unread: no device binary comes near.
    static constexpr std::int64_t MaxFileSize = 256 << 20;

private:
    bool Fail(const std::string& reason);
    bool WriteDocument(CDocVorn& document, const std::string& xmlPath);

    CTraceLog* m_pLog;
    std::string m_error;
};

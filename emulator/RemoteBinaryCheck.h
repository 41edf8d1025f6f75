#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the remote checks before it keeps a downloaded device binary
// (docs/formats/device-binary.md): its magic, version and length, its own CRC-32, and that
// its sections read. Answers the error text to send back, or an empty text when it passes.
class CRemoteBinaryCheck {
public:
    static std::string Check(const std::vector<std::uint8_t>& file);

private:
    static std::string CheckFrame(const std::vector<std::uint8_t>& file);
};

#pragma once

#include <stdexcept>
#include <string>

// Why a device binary, or a configuration on its way into one, was refused. Thrown inside
// the device binary classes only; their public operations answer false with the text.
class CDeviceBinaryError : public std::runtime_error {
public:
    explicit CDeviceBinaryError(const std::string& reason) : std::runtime_error(reason) {}
};

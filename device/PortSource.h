#pragma once

#include <string>
#include <vector>

// Where the serial ports come from: the machine's ports, or a list a test makes up.
class CPortSource {
public:
    virtual ~CPortSource() = default;
    // The device paths of the serial ports present ("/dev/ttyUSB0"), in any order.
    virtual std::vector<std::string> GetSerialPorts() const = 0;
    // Whether a device path named in the settings is present now.
    virtual bool Exists(const std::string& devicePath) const = 0;
};

#pragma once

#include "PortSource.h"

// The serial ports of this machine.
class CSystemPortSource : public CPortSource {
public:
    std::vector<std::string> GetSerialPorts() const override;
    bool Exists(const std::string& devicePath) const override;
};

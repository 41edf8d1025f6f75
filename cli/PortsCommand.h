#pragma once

#include "CliCommand.h"

// `tessaro-cli ports`: the serial ports as the connection dialog lists them, "COM<n>" with the
// device path, or "No ports found".
class CPortsCommand : public CCliCommand {
public:
    std::string Name() const override { return "ports"; }
    std::string Arguments() const override { return ""; }
    std::string Summary() const override {
        return "the serial ports the remote may be on, as the editor numbers them";
    }
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};

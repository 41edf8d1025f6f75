#pragma once

#include "CliCommand.h"

// `tessaro-cli info FILE`: the file's type, format version and mode, and how much the
// configuration holds.
class CInfoCommand : public CCliCommand {
public:
    std::string Name() const override { return "info"; }
    std::string Arguments() const override { return "FILE"; }
    std::string Summary() const override {
        return "type, format version, mode and counts of a configuration file";
    }
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};

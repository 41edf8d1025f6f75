#pragma once

#include "CliCommand.h"

// `tessaro-cli dump FILE`: the whole configuration as canonical JSON on the output stream
// (docs/json-format.md).
class CDumpCommand : public CCliCommand {
public:
    std::string Name() const override { return "dump"; }
    std::string Arguments() const override { return "FILE"; }
    std::string Summary() const override {
        return "the whole configuration of a file as canonical JSON";
    }
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};

#pragma once

#include "CliCommand.h"

// `tessaro-cli check FILE`: the editor's open check and a full read. Exit code 0 when the
// file opens, 1 with the editor's message on the error stream otherwise.
class CCheckCommand : public CCliCommand {
public:
    std::string Name() const override { return "check"; }
    std::string Arguments() const override { return "FILE"; }
    std::string Summary() const override {
        return "whether the editor can open a configuration file";
    }
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};

#pragma once

#include "CliCommand.h"

// `tessaro-cli import-ccf IN.ccf OUT.zcf`: imports a configuration of the older remotes as the
// editor's import command does, and opens the result as the editor would. Exit code 0 with
// a summary of what was imported; 1 with the reason when the CCF file is refused or the result
// cannot be written (OUT.zcf is then left as it was).
class CImportCcfCommand : public CCliCommand {
public:
    std::string Name() const override { return "import-ccf"; }
    std::string Arguments() const override { return "IN.ccf OUT.zcf"; }
    std::string Summary() const override {
        return "a configuration file from a CCF file of the older remotes";
    }
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};

#pragma once

#include "CliCommand.h"

// `tessaro-cli untranslate IN.bin OUT.zcf`: a configuration file from a device binary, as an
// upload makes one: the binary translated back into a configuration document with its
// pictures, packed with the type header, and opened to check it. OUT.zcf is written whole or
// left as it was.
class CUntranslateCommand : public CCliCommand {
public:
    std::string Name() const override { return "untranslate"; }
    std::string Arguments() const override { return "IN.bin OUT.zcf"; }
    std::string Summary() const override { return "a configuration file from a device binary"; }
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};

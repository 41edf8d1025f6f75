#pragma once

#include "CliCommand.h"

class CCliSession;

// `tessaro-cli translate IN.zcf OUT.cf`: the device binary the editor would send to the remote
// for a configuration file. The file is opened as the editor opens it, written into the work
// folder as a download writes it, and translated. OUT.cf is written whole or left as it was.
class CTranslateCommand : public CCliCommand {
public:
    std::string Name() const override { return "translate"; }
    std::string Arguments() const override { return "IN.zcf OUT.cf"; }
    std::string Summary() const override { return "the remote's device binary of a configuration"; }
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;

    // The translation itself, in a session of the caller's; false with the reason on err.
    bool Translate(CCliSession& session, const std::string& source, const std::string& target,
                   std::ostream& err) const;
};

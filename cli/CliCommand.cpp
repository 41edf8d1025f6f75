#include "CliCommand.h"

bool CCliCommand::ExpectArguments(const std::vector<std::string>& args, std::size_t count,
                                  std::ostream& err) const {
    if (args.size() == count)
        return true;
    err << "usage: tessaro-cli " << Name() << " " << Arguments() << "\n";
    return false;
}

void CCliCommand::Error(std::ostream& err, const std::string& message) const {
    err << "tessaro-cli " << Name() << ": " << message << "\n";
}

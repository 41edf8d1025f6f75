/*
 * Opens one configuration file through CConfigurationLoader into a fresh document, printing a
 * confirmation on out when it opens and returning Failure otherwise.
 */
#include "CheckCommand.h"

#include "CliSession.h"
#include "ConfigurationLoader.h"
#include "DocVorn.h"

int CCheckCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!ExpectArguments(args, 1, err))
        return UsageError;
    CCliSession session(err);
    if (!session.IsValid())
        return Failure;
    CDocVorn document(session.App());
    if (!CConfigurationLoader(session).Load(args[0], document))
        return Failure;
    out << args[0] << ": the configuration opens\n";
    return Success;
}

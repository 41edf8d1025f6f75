#include "ImportCcfCommand.h"

#include "CcfImport.h"
#include "CliSession.h"
#include "ConfigurationCounts.h"
#include "ConfigurationLoader.h"
#include "DocVorn.h"

int CImportCcfCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                           std::ostream& err) {
    if (!ExpectArguments(args, 2, err))
        return UsageError;
    const std::string& source = args[0];
    const std::string& target = args[1];
    // The import works in the session's "DATA" folder.
    CCliSession session(err);
    if (!session.IsValid())
        return Failure;
    // The import goes beside the target first: only a file that opens replaces the user's.
    const std::string imported = session.ScratchFolder("imported") + "/configuration.zcf";
    CCcfImport import;
    if (!import.ConvertCCFToZCF(source, imported)) {
        Error(err, source + ": " + import.GetError());
        return Failure;
    }
    // The editor opens the imported file next; so does the command, to report what it holds.
    CDocVorn document(session.App());
    if (!CConfigurationLoader(session).Load(imported, document) ||
        !ReplaceTarget(imported, target, err))
        return Failure;
    const CConfigurationCounts counts = CConfigurationCounts::Count(document);
    out << source << ": imported into " << target << " (" << counts.devices << " devices, "
        << counts.pages << " pages, " << counts.Widgets() << " widgets, " << counts.frames
        << " frames, " << counts.Actions() << " actions)\n";
    return Success;
}

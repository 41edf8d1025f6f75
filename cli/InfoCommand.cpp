/*
 * Loads one configuration file and prints a fixed block of lines. The file's type and format
 * version are read from the path through CFactory. The mode comes from the loader, and the counts
 * come from the loaded document.
 */
#include "InfoCommand.h"

#include "CliSession.h"
#include "ConfigurationCounts.h"
#include "ConfigurationLoader.h"
#include "DocVorn.h"
#include "Factory.h"

int CInfoCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Exactly one argument, the file path; any other count is a usage error.
    if (!ExpectArguments(args, 1, err))
        return UsageError;
    const std::string& path = args[0];
    CCliSession session(err);
    if (!session.IsValid())
        return Failure;
    CDocVorn document(session.App());
    CConfigurationLoader loader(session);
    // A file that does not load ends the command with Failure before anything is printed to out.
    if (!loader.Load(path, document))
        return Failure;
    const CConfigurationCounts counts = CConfigurationCounts::Count(document);
    // Widgets and actions print as totals from Widgets() and Actions(), followed by the separate
    // counts in parentheses. The format version prints as major.minor from two separate reads of
    // the file.
    out << "file: " << path << "\n"
        << "type: " << CFactory::GetDocumentType(path) << "\n"
        << "format version: " << CFactory::GetDocumentVersionMajor(path) << "."
        << CFactory::GetDocumentVersionMinor(path) << "\n"
        << "mode: " << loader.Mode(path).toStdString() << "\n"
        << "devices: " << counts.devices << "\n"
        << "pages: " << counts.pages << "\n"
        << "widgets: " << counts.Widgets() << " (buttons " << counts.buttons << ", panels "
        << counts.panels << ", status fields " << counts.statusFields << ")\n"
        << "frames: " << counts.frames << "\n"
        << "programmed keys: " << counts.programmedKeys << "\n"
        << "actions: " << counts.Actions() << " (IR codes " << counts.irCodes << ", aliases "
        << counts.aliases << ", beeps " << counts.beeps << ", delays " << counts.delays << ")\n"
        << "bitmaps: " << counts.bitmaps << "\n";
    return Success;
}

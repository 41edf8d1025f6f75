/*
 * Implements the untranslate command in steps that must run in order. It empties the "DATA_UPLOAD"
 * folder, translates the binary into a document file there, packs the folder into a scratch file
 * and opens that file to check it. Only after that does it pack the folder again into the target.
 * The counts of the loaded document end the report.
 */
#include "UntranslateCommand.h"

#include "AppPaths.h"
#include "CliSession.h"
#include "Compression.h"
#include "ConfigurationCounts.h"
#include "ConfigurationLoader.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "Translator.h"

int CUntranslateCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                             std::ostream& err) {
    if (!ExpectArguments(args, 2, err))
        return UsageError;
    const std::string& source = args[0];
    const std::string& target = args[1];
    CCliSession session(err);
    if (!session.IsValid())
        return Failure;
    // As an upload does: the document and its pictures into "DATA_UPLOAD", then packed.
    const std::string folder = CAppPaths::Folder("DATA_UPLOAD");
    // Emptying the folder first keeps files from an earlier run out of the pack.
    CAppPaths::CleanUpDir(folder);
    const std::string xml = folder + "/" + CFactoryVorn::DocumentFileName;
    if (!CTranslator::Translate(source, xml, CTranslator::BinaryToDocument,
                                session.App().GetTraceLog())) {
        Error(err, source + ": " + CTranslator::GetLastError());
        return Failure;
    }
    // The packed file goes beside the target first: only a file that opens replaces it.
    const std::string packed = session.ScratchFolder("untranslated") + "/configuration.zcf";
    CDocVorn document(session.App());
    // Here the type header comes from the newly made, still unloaded document; for the target it
    // comes from the loaded one.
    if (!CCompression::Compress(folder, packed, CFactoryVorn::TypeHeader(document))) {
        Error(err, target + ": the configuration file could not be written (" +
                       CCompression::GetWriteError() + ")");
        return Failure;
    }
    // The loader reports its own error, so nothing is added here; a pack that does not open leaves
    // the target untouched.
    if (!CConfigurationLoader(session).Load(packed, document))
        return Failure;
    if (!CCompression::Compress(folder, target, CFactoryVorn::TypeHeader(document))) {
        Error(err, target + ": the configuration file could not be written (" +
                       CCompression::GetWriteError() + ")");
        return Failure;
    }
    const CConfigurationCounts counts = CConfigurationCounts::Count(document);
    out << source << ": translated into " << target << " (" << counts.devices << " devices, "
        << counts.pages << " pages, " << counts.Widgets() << " widgets, " << counts.frames
        << " frames, " << counts.Actions() << " actions)\n";
    return Success;
}

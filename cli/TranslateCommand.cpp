/*
 * Implements the translate command. Run checks for two arguments, opens a session and calls
 * Translate, which loads the source into a document, sets the advanced mode from the file and has
 * CInstallableBuilder write the target. On success, the size of the target is printed.
 */
#include "TranslateCommand.h"

#include "CliSession.h"
#include "ConfigurationLoader.h"
#include "DocVorn.h"
#include "InstallableBuilder.h"

#include <QFileInfo>

int CTranslateCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                           std::ostream& err) {
    if (!ExpectArguments(args, 2, err))
        return UsageError;
    const std::string& source = args[0];
    const std::string& target = args[1];
    CCliSession session(err);
    if (!session.IsValid() || !Translate(session, source, target, err))
        return Failure;
    // The size is read back from the written target file; QFileInfo reports 0 for a file that does
    // not exist.
    out << source << ": translated into " << target << " ("
        << QFileInfo(QString::fromStdString(target)).size() << " bytes)\n";
    return Success;
}

bool CTranslateCommand::Translate(CCliSession& session, const std::string& source,
                                  const std::string& target, std::ostream& err) const {
    CDocVorn document(session.App());
    CConfigurationLoader loader(session);
    if (!loader.Load(source, document))
        return false;
    // The document is written in the mode it was saved in, as the editor that opened it would.
    session.App().SetAdvancedMode(loader.Mode(source) == "ADVANCED");
    std::string error;
    if (!CInstallableBuilder::TranslateLoaded(document, target, error)) {
        Error(err, source + ": " + error);
        return false;
    }
    return true;
}

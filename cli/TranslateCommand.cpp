#include "TranslateCommand.h"

#include "AppPaths.h"
#include "CliSession.h"
#include "ConfigurationLoader.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "Translator.h"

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
    // As a download does: the document and its pictures into "DATA", not packed.
    const std::string folder = CAppPaths::Folder("DATA");
    CFactoryVorn factory;
    factory.SetWorkFolder(folder);
    if (!factory.SaveArchitecture(&document, 0, std::string(), false)) {
        // The work folder is blamed, with the system's reason: the input is sound.
        Error(err, source + ": the configuration could not be written into the work folder " +
                       folder + " (" + factory.GetWorkFolderError() + ")");
        return false;
    }
    const std::string xml = folder + "/" + CFactoryVorn::DocumentFileName;
    if (!CTranslator::Translate(xml, target, CTranslator::DocumentToBinary,
                                session.App().GetTraceLog())) {
        Error(err, source + ": " + CTranslator::GetLastError());
        return false;
    }
    return true;
}

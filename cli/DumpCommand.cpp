#include "DumpCommand.h"

#include "CliSession.h"
#include "ConfigurationDump.h"
#include "ConfigurationLoader.h"
#include "DocVorn.h"

#include <QJsonDocument>

int CDumpCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!ExpectArguments(args, 1, err))
        return UsageError;
    CCliSession session(err);
    if (!session.IsValid())
        return Failure;
    CDocVorn document(session.App());
    CConfigurationLoader loader(session);
    if (!loader.Load(args[0], document))
        return Failure;
    // Object keys come out sorted: the text is the same for the same configuration.
    const QByteArray json = QJsonDocument(CConfigurationDump::Dump(document, loader.Mode(args[0])))
                                .toJson(QJsonDocument::Indented);
    out.write(json.constData(), json.size());
    return out ? Success : Failure;
}

#include "DumpCommand.h"

#include "CliSession.h"
#include "ConfigurationDump.h"
#include "ConfigurationLoader.h"
#include "DocVorn.h"

#include <QJsonDocument>
#include <cerrno>
#include <cstring>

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
    errno = 0;
    out.write(json.constData(), json.size());
    out.flush();
    if (out)
        return Success;
    // A full disk or a closed pipe: the dump is incomplete, and the user must know.
    Error(err, args[0] + ": the dump could not be written to the output" +
                   (errno ? std::string(" (") + std::strerror(errno) + ")" : std::string()));
    return Failure;
}

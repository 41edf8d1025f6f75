#include "DownloadCommand.h"

#include "CliSession.h"
#include "ConfigurationLoader.h"
#include "DocVorn.h"
#include "DownloadSequence.h"
#include "JobState.h"

int CDownloadCommand::RunOnRemote(const std::vector<std::string>& args, CCliSession& session,
                                  CDeviceConnection& connection, std::ostream& out,
                                  std::ostream& err) {
    const std::string& file = args[0];
    CDocVorn document(session.App());
    CConfigurationLoader loader(session);
    if (!loader.Load(file, document))
        return Failure;
    session.App().SetAdvancedMode(loader.Mode(file) == "ADVANCED");
    CJobState state;
    CDownloadSequence download(document, connection.Communicator(), connection.Remote(), state,
                               {connection.GetOptions().settle, {}});
    if (!WithProgress(connection, err, [&download] { return download.Run(); }))
        return Failure;
    out << file << ": downloaded into the remote\n";
    return Success;
}

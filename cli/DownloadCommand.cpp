/*
 * Loads the configuration file into a fresh document and sets the application's advanced mode from
 * the file's mode. It then hands a download job to the connection, and reports only when the job
 * has run through.
 */
#include "DownloadCommand.h"

#include "CliSession.h"
#include "ConfigurationLoader.h"
#include "DocVorn.h"
#include "ThreadDownload.h"

int CDownloadCommand::RunOnRemote(const std::vector<std::string>& args, CCliSession& session,
                                  CDeviceConnection& connection, std::ostream& out,
                                  std::ostream& err) {
    const std::string& file = args[0];
    CDocVorn document(session.App());
    CConfigurationLoader loader(session);
    if (!loader.Load(file, document))
        return Failure;
    // Any mode other than "ADVANCED" clears the flag, so a value left over from an earlier command
    // cannot stay set.
    session.App().SetAdvancedMode(loader.Mode(file) == "ADVANCED");
    // The job's timing carries the settle time from "--settle" (8000 ms unless given); its second
    // part is left at its default.
    auto download = std::make_unique<CThreadDownload>(
        document, connection.Communicator(), CTransferTiming{connection.GetOptions().settle, {}});
    if (!RunJob(connection, err, CProgressType::PROG_DOWNLOAD, std::move(download)))
        return Failure;
    out << file << ": downloaded into the remote\n";
    return Success;
}

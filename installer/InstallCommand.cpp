/*
 * Runs the install command on an open connection: a download job for the product record's model,
 * built from the layout's device binary with the connection's settle time, goes through RunJob; a
 * failed job returns Failure, otherwise a confirmation line goes to out.
 */
#include "InstallCommand.h"

#include "CliSession.h"
#include "ProductRecord.h"
#include "ThreadDownload.h"

int CInstallCommand::RunOnRemote(const std::vector<std::string>&, CCliSession& session,
                                 CDeviceConnection& connection, std::ostream& out,
                                 std::ostream& err) {
    auto download = std::make_unique<CThreadDownload>(
        session.App(), m_layout.deviceBinary, CProductRecord::ZT4700().modelName,
        connection.Communicator(), CTransferTiming{connection.GetOptions().settle, {}});
    if (!RunJob(connection, err, CProgressType::PROG_DOWNLOAD, std::move(download)))
        return Failure;
    out << m_layout.configurationName << ": downloaded into the remote\n";
    return Success;
}

/*
 * Runs the revert on a connected remote. It confirms through CRevertSequence, then runs a
 * CThreadRevert job with the connection's settle time and reports success on out.
 */
#include "RevertCommand.h"

#include "CliSession.h"
#include "ProductRecord.h"
#include "RevertSequence.h"
#include "ThreadRevert.h"

int CRevertCommand::RunOnRemote(const std::vector<std::string>&, CCliSession& session,
                                CDeviceConnection& connection, std::ostream& out,
                                std::ostream& err) {
    // A refused confirmation ends the command before any job starts.
    if (!CRevertSequence::Confirm(connection.Communicator(), connection.Remote()))
        return Failure;
    auto revert = std::make_unique<CThreadRevert>(
        connection.Communicator(), session.App().GetTraceLog(), CProductRecord::ZT4700().modelName,
        CTransferTiming{connection.GetOptions().settle, {}});
    if (!RunJob(connection, err, CProgressType::PROG_REVERT, std::move(revert)))
        return Failure;
    out << "the remote holds its factory configuration again\n";
    return Success;
}

#include "RevertCommand.h"

#include "CliSession.h"
#include "JobState.h"
#include "ProductRecord.h"
#include "RevertSequence.h"

int CRevertCommand::RunOnRemote(const std::vector<std::string>&, CCliSession& session,
                                CDeviceConnection& connection, std::ostream& out,
                                std::ostream& err) {
    if (!CRevertSequence::Confirm(connection.Communicator(), connection.Remote()))
        return Failure;
    CJobState state;
    CRevertSequence revert(connection.Communicator(), session.App().GetTraceLog(),
                           CProductRecord::ZT4700().modelName, state,
                           {connection.GetOptions().settle, {}});
    if (!WithProgress(connection, err, [&revert] { return revert.Run(); }))
        return Failure;
    out << "the remote holds its factory configuration again\n";
    return Success;
}

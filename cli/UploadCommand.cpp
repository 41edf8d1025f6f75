/*
 * Implements the upload command. A CThreadUpload job fetches the remote's configuration into the
 * packed file that CUploadSequence names. That file is opened as a document to check it, copied
 * over the target by ReplaceTarget, and summarized by its counts.
 */
#include "UploadCommand.h"

#include "CliSession.h"
#include "ConfigurationCounts.h"
#include "ConfigurationLoader.h"
#include "DocVorn.h"
#include "ThreadUpload.h"

int CUploadCommand::RunOnRemote(const std::vector<std::string>& args, CCliSession& session,
                                CDeviceConnection& connection, std::ostream& out,
                                std::ostream& err) {
    const std::string& target = args[0];
    auto upload = std::make_unique<CThreadUpload>(
        connection.Communicator(), session.App().GetTraceLog(), CProductRecord::ZT4700());
    if (!RunJob(connection, err, CProgressType::PROG_UPLOAD, std::move(upload))) {
        // A failed transfer has given its reason; a remote that did not answer has not.
        const CCommunicatorVorn& communicator = connection.Communicator();
        // Only a Transfer failure has already printed its reason; for any other failure, the
        // communicator's last reason is appended.
        const bool told = communicator.GetLastFailure() == CCommunicatorVorn::Failure::Transfer;
        Error(err, CCommunicator::WithReason("the remote's configuration could not be fetched",
                                             told ? std::string() : communicator.GetLastReason()));
        return Failure;
    }
    // Opened as the editor opens the uploaded file, before it replaces anything.
    const std::string packed = CUploadSequence::GetPackedFile();
    CDocVorn document(session.App());
    if (!CConfigurationLoader(session).Load(packed, document))
        return Failure;
    // Replacing only after a successful load means an upload that does not open never overwrites
    // an existing target.
    if (!ReplaceTarget(packed, target, err))
        return Failure;
    const CConfigurationCounts counts = CConfigurationCounts::Count(document);
    out << "uploaded into " << target << " (" << counts.devices << " devices, " << counts.pages
        << " pages, " << counts.Widgets() << " widgets, " << counts.Actions() << " actions)\n";
    return Success;
}

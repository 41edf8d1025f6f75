/*
 * Identifies the remote in two steps: first the OEM id, which must answer, then the model, which
 * may be missing.
 */
#include "IdentifyCommand.h"

int CIdentifyCommand::RunOnRemote(const std::vector<std::string>&, CCliSession&,
                                  CDeviceConnection& connection, std::ostream& out,
                                  std::ostream& err) {
    // A port that fails the check ends the command here, with no message of this command's own.
    if (!connection.Communicator().CheckPort())
        return Failure;
    const std::string oem = connection.Communicator().GetConnectedOEM();
    // No OEM answer means no remote of the family, so the communicator's last reason is appended.
    if (oem.empty()) {
        Error(err, CCommunicator::WithReason("no remote of the family answers on the port",
                                             connection.Communicator().GetLastReason()));
        return Failure;
    }
    const std::string model = connection.Communicator().GetConnectedPID();
    // The maker is known, so the answer stands; the user still learns why the model is not.
    if (model.empty() && CCommunicator::IsOldFirmware(connection.Communicator().GetLastReason()))
        Error(err, CCommunicator::OldFirmwareText);
    out << "oem: " << oem << "\n"
        << "model: " << (model.empty() ? "unknown" : model) << "\n";
    return Success;
}

/*
 * Sends or learns one IR code through the remote. Each function takes the connection options from
 * its arguments, opens a session and a device connection, and calls the serial link. A link
 * failure is written in full to the trace log; the user sees the explanation of the link's error.
 */
#include "IrDeviceActions.h"

#include "CliCommand.h"
#include "CliSession.h"
#include "DeviceConnection.h"
#include "DeviceLinkErrors.h"
#include "RisLibrary.h"
#include "TraceLog.h"

namespace {

constexpr const char* InvalidText = "Invalid IR Code.";

std::string JoinWords(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i > 0 ? " " : "") + words[i];
    return text;
}

// The user reads the dialog's "Operation Failed." text; the link's own words go to the trace
// log.
int LinkFailure(CCliSession& session, const std::string& operation, const std::string& linkError,
                std::ostream& err) {
    // The raw link error is logged only when the application has a trace log.
    if (CTraceLog* log = session.App().GetTraceLog())
        log->WriteError(operation + ": " + linkError);
    err << "tessaro-cli ir: " << CDeviceLinkErrors::Text(linkError) << "\n";
    return CCliCommand::Failure;
}

} // namespace

// args is taken by value because TakeOptions removes the options from it.
int CIrDeviceActions::Send(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    CDeviceConnection::Options options;
    // After the options are taken, at least one word of the code text must remain.
    if (!CDeviceConnection::TakeOptions(args, options, err) || args.empty()) {
        err << "usage: tessaro-cli ir send TEXT... [--port PORT]\n";
        return CCliCommand::UsageError;
    }
    std::vector<std::uint8_t> sif;
    // The code is converted and checked before any session or port is opened, so an invalid code
    // never reaches the remote. Conversion, a non-empty result and SIF validity must all hold.
    if (!RIS_IR2SIF(JoinWords(args), sif) || sif.empty() || !RIS_IsSIFvalid(sif)) {
        err << "tessaro-cli ir: " << InvalidText << "\n";
        return CCliCommand::Failure;
    }
    CCliSession session(err);
    if (!session.IsValid())
        return CCliCommand::Failure;
    CDeviceConnection connection(session, options);
    // A single test send: mode 5.
    if (!connection.Link().ZT4700_SendIRCode(5, sif, connection.Port()))
        return LinkFailure(session, "ZT4700_SendIRCode", connection.Link().ZT4700_GetLastError(),
                           err);
    out << "IR Code sent.\n";
    return CCliCommand::Success;
}

int CIrDeviceActions::Learn(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    CDeviceConnection::Options options;
    // Learn takes no words besides the options.
    if (!CDeviceConnection::TakeOptions(args, options, err) || !args.empty()) {
        err << "usage: tessaro-cli ir learn [--port PORT]\n";
        return CCliCommand::UsageError;
    }
    CCliSession session(err);
    if (!session.IsValid())
        return CCliCommand::Failure;
    CDeviceConnection connection(session, options);
    std::vector<std::uint8_t> code;
    // An empty learned code counts as a link failure and reads the link's last error.
    if (!connection.Link().Vorn_LearnIRCode(code, connection.Port()) || code.empty())
        return LinkFailure(session, "Vorn_LearnIRCode", connection.Link().Vorn_GetLastError(), err);
    // The learned bytes are checked as SIF before being turned into text.
    if (!RIS_IsSIFvalid(code)) {
        err << "tessaro-cli ir: " << InvalidText << "\n";
        return CCliCommand::Failure;
    }
    out << "Learning successful\n" << RIS_SIF2IR(code) << "\n";
    return CCliCommand::Success;
}

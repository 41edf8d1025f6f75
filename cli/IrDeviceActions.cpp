#include "IrDeviceActions.h"

#include "CliCommand.h"
#include "CliSession.h"
#include "DeviceConnection.h"
#include "RisLibrary.h"

namespace {

constexpr const char* InvalidText = "Invalid IR Code.";

std::string JoinWords(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i > 0 ? " " : "") + words[i];
    return text;
}

} // namespace

int CIrDeviceActions::Send(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    CDeviceConnection::Options options;
    if (!CDeviceConnection::TakeOptions(args, options, err) || args.empty()) {
        err << "usage: tessaro-cli ir send TEXT... [--port PORT]\n";
        return CCliCommand::UsageError;
    }
    std::vector<std::uint8_t> sif;
    if (!RIS_IR2SIF(JoinWords(args), sif) || sif.empty() || !RIS_IsSIFvalid(sif)) {
        err << "tessaro-cli ir: " << InvalidText << "\n";
        return CCliCommand::Failure;
    }
    CCliSession session(err);
    if (!session.IsValid())
        return CCliCommand::Failure;
    CDeviceConnection connection(session, options);
    // A single test send: mode 5.
    if (!connection.Link().ZT4700_SendIRCode(5, sif, connection.Port())) {
        err << "tessaro-cli ir: " << connection.Link().ZT4700_GetLastError() << "\n";
        return CCliCommand::Failure;
    }
    out << "IR Code sent.\n";
    return CCliCommand::Success;
}

int CIrDeviceActions::Learn(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    CDeviceConnection::Options options;
    if (!CDeviceConnection::TakeOptions(args, options, err) || !args.empty()) {
        err << "usage: tessaro-cli ir learn [--port PORT]\n";
        return CCliCommand::UsageError;
    }
    CCliSession session(err);
    if (!session.IsValid())
        return CCliCommand::Failure;
    CDeviceConnection connection(session, options);
    std::vector<std::uint8_t> code;
    if (!connection.Link().Vorn_LearnIRCode(code, connection.Port()) || code.empty()) {
        err << "tessaro-cli ir: " << connection.Link().Vorn_GetLastError() << "\n";
        return CCliCommand::Failure;
    }
    if (!RIS_IsSIFvalid(code)) {
        err << "tessaro-cli ir: " << InvalidText << "\n";
        return CCliCommand::Failure;
    }
    out << "Learning successful\n" << RIS_SIF2IR(code) << "\n";
    return CCliCommand::Success;
}

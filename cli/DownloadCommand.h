#pragma once

#include "DeviceCommand.h"

// `tessaro-cli download FILE.zcf [--port PORT]`: downloads a configuration file into the remote
// as the editor's download does: written into "DATA" with a recovery copy, the remote
// identified, translated, sent, the remote's clock set. Every message is the editor's.
class CDownloadCommand : public CDeviceCommand {
public:
    std::string Name() const override { return "download"; }
    std::string Arguments() const override { return "FILE.zcf [--port PORT] [--settle MS]"; }
    std::string Summary() const override { return "downloads a configuration into the remote"; }

protected:
    std::size_t ArgumentCount() const override { return 1; }
    int RunOnRemote(const std::vector<std::string>& args, CCliSession& session,
                    CDeviceConnection& connection, std::ostream& out, std::ostream& err) override;
};

#pragma once

#include "DeviceCommand.h"

// `tessaro-cli upload OUT.zcf [--port PORT]`: fetches the configuration stored in the remote as
// the editor's upload does and writes it as a configuration file (whole or not at all).
class CUploadCommand : public CDeviceCommand {
public:
    std::string Name() const override { return "upload"; }
    std::string Arguments() const override { return "OUT.zcf [--port PORT]"; }
    std::string Summary() const override {
        return "the remote's configuration as a configuration file";
    }

protected:
    std::size_t ArgumentCount() const override { return 1; }
    int RunOnRemote(const std::vector<std::string>& args, CCliSession& session,
                    CDeviceConnection& connection, std::ostream& out, std::ostream& err) override;
};

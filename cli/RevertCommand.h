#pragma once

#include "DeviceCommand.h"

// `tessaro-cli revert [--port PORT]`: sends the factory configuration to the remote, as the
// editor's revert command does (the editor's question is answered yes).
class CRevertCommand : public CDeviceCommand {
public:
    std::string Name() const override { return "revert"; }
    std::string Arguments() const override { return "[--port PORT] [--settle MS]"; }
    std::string Summary() const override {
        return "reverts the remote to its factory configuration";
    }

protected:
    std::size_t ArgumentCount() const override { return 0; }
    int RunOnRemote(const std::vector<std::string>& args, CCliSession& session,
                    CDeviceConnection& connection, std::ostream& out, std::ostream& err) override;
};

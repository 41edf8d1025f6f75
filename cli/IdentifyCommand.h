#pragma once

#include "DeviceCommand.h"

// `tessaro-cli identify [--port PORT]`: the OEM id and the model name the remote on the port
// reports. Exit code 1 when no remote answers.
class CIdentifyCommand : public CDeviceCommand {
public:
    std::string Name() const override { return "identify"; }
    std::string Arguments() const override { return "[--port PORT]"; }
    std::string Summary() const override { return "the OEM id and model of the connected remote"; }

protected:
    std::size_t ArgumentCount() const override { return 0; }
    int RunOnRemote(const std::vector<std::string>& args, CCliSession& session,
                    CDeviceConnection& connection, std::ostream& out, std::ostream& err) override;
};

#pragma once

#include "DeviceCommand.h"
#include "InstallerLayout.h"

// Downloads the device binary an installer carries into the remote on the chosen port, with
// the editor's download sequence (the remote identified, the binary sent, the remote's clock
// set) and its messages; the progress line shows on the error stream.
class CInstallCommand : public CDeviceCommand {
public:
    explicit CInstallCommand(const CInstallerLayout& layout) : m_layout(layout) {}

    std::string Name() const override { return "install"; }
    std::string Arguments() const override { return "--port PORT [--yes] [--settle MS]"; }
    std::string Summary() const override { return "downloads the configuration into the remote"; }

protected:
    std::size_t ArgumentCount() const override { return 0; }
    int RunOnRemote(const std::vector<std::string>& args, CCliSession& session,
                    CDeviceConnection& connection, std::ostream& out, std::ostream& err) override;

private:
    const CInstallerLayout& m_layout;
};

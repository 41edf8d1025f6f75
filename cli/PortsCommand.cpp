/*
 * Lists the serial ports found on the system, one per line as label and device path; finding none
 * still counts as success.
 */
#include "PortsCommand.h"

#include "ComPort.h"
#include "Registry.h"
#include "SystemPortSource.h"
#include "Version.h"

int CPortsCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!ExpectArguments(args, 0, err))
        return UsageError;
    const CSystemPortSource source;
    const CRegistry registry(TESSARO_PRODUCT_VERSION);
    // The registry is consulted only when the product is installed.
    const CComPort ports(source, registry.IsInstalled() ? &registry : nullptr);
    if (ports.GetNumOfPorts() == 0)
        out << "No ports found\n";
    for (const CComPort::Port& port : ports.GetPorts())
        out << port.label << "  " << port.devicePath << "\n";
    return Success;
}

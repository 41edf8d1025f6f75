#include "DeviceBinaryDecoder.h"
#include "DeviceBinaryError.h"
#include "DeviceBinaryValidator.h"
#include "InstallerCli.h"
#include "InstallerLayout.h"
#include "ProductRecord.h"

#include <QCoreApplication>
#include <iostream>

namespace {

// The remote is never sent a binary that does not read back: a tail that holds together
// can still carry damaged bytes.
bool CheckCarried(const CInstallerLayout& layout, std::string& error) {
    if (layout.documentType != CProductRecord::ZT4700().docType) {
        error = "the configuration it carries is not for the " + CProductRecord::ZT4700().modelName;
        return false;
    }
    try {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(layout.deviceBinary.data());
        CDeviceBinaryValidator::Validate(
            CDeviceBinaryDecoder::Decode(bytes, layout.deviceBinary.size()));
    } catch (const CDeviceBinaryError& refusal) {
        error = std::string("damaged installer: the device binary it carries is refused (") +
                refusal.what() + ")";
        return false;
    }
    return true;
}

} // namespace

// The installer carries its configuration behind its own bytes; it reads them from its own
// file, so that the one file is all a user needs to copy.
int main(int argc, char** argv) {
    static int applicationArgc = 1;
    QCoreApplication application(applicationArgc, argv);
    QCoreApplication::setApplicationName("tessaro-installer");
    CInstallerLayout layout;
    std::string error;
    if (!layout.Read("/proc/self/exe", error) || !CheckCarried(layout, error)) {
        std::cerr << "tessaro-installer: " << error << "\n";
        return 1;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    return CInstallerCli(layout).Run(args, std::cin, std::cout, std::cerr);
}

#include "InstallerCli.h"
#include "InstallerLayout.h"
#include "ProductRecord.h"

#include <QCoreApplication>
#include <iostream>

// The installer carries its configuration behind its own bytes; it reads them from its own
// file, so that the one file is all a user needs to copy.
int main(int argc, char** argv) {
    static int applicationArgc = 1;
    QCoreApplication application(applicationArgc, argv);
    QCoreApplication::setApplicationName("tessaro-installer");
    CInstallerLayout layout;
    std::string error;
    if (!layout.Read("/proc/self/exe", error)) {
        std::cerr << "tessaro-installer: " << error << "\n";
        return 1;
    }
    if (layout.documentType != CProductRecord::ZT4700().docType) {
        std::cerr << "tessaro-installer: the configuration it carries is not for the "
                  << CProductRecord::ZT4700().modelName << "\n";
        return 1;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    return CInstallerCli(layout).Run(args, std::cin, std::cout, std::cerr);
}

#include "DeviceBinaryDecoder.h"
#include "DeviceBinaryError.h"
#include "DeviceBinaryValidator.h"
#include "InstallerCli.h"
#include "InstallerLayout.h"
#include "InstallerPrompt.h"
#include "InstallerWindow.h"
#include "ProductRecord.h"
#include "ProgramName.h"
#include "Registry.h"
#include "SystemPortSource.h"
#include "Version.h"

#include <QApplication>
#include <iostream>
#include <memory>

namespace {

constexpr const char* SelfPath = "/proc/self/exe";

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

// The user's arguments are not shown to Qt, which would take some of them as its own.
std::unique_ptr<QCoreApplication> MakeApplication(bool window, char* program) {
    static int argc = 1;
    static char* argv[] = {program, nullptr};
    if (window)
        return std::make_unique<QApplication>(argc, argv);
    return std::make_unique<QCoreApplication>(argc, argv);
}

// The reason as a user reads it: the file is named as the user knows it.
std::string WindowText(std::string error) {
    const std::string self = SelfPath;
    if (error.rfind(self, 0) == 0)
        error.replace(0, self.size(), QCoreApplication::applicationFilePath().toStdString());
    return "This installer cannot be used: " + error + ".";
}

int RunWindow(const CInstallerLayout& layout) {
    CInstallerPrompt prompt;
    const CSystemPortSource source;
    const CRegistry registry(TESSARO_PRODUCT_VERSION);
    CInstallerWindow window(layout, prompt, source, &registry);
    prompt.SetParentWindow(&window);
    window.exec();
    return 0;
}

} // namespace

// The installer carries its configuration behind its own bytes; it reads them from its own
// file, so that the one file is all a user needs to copy.
int main(int argc, char** argv) {
    CProgramName::Set("tessaro-installer");
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool window = CInstallerCli::WantsWindow(args);
    const std::unique_ptr<QCoreApplication> application = MakeApplication(window, argv[0]);
    QCoreApplication::setApplicationName("tessaro-installer");
    CInstallerLayout layout;
    std::string error;
    if (!layout.Read(SelfPath, error) || !CheckCarried(layout, error)) {
        std::cerr << "tessaro-installer: " << error << "\n";
        if (window)
            CInstallerPrompt().Tell(WindowText(error), "", CPrompt::Icon::Stop);
        return 1;
    }
    if (window)
        return RunWindow(layout);
    return CInstallerCli(layout).Run(args, std::cin, std::cout, std::cerr);
}

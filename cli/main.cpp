#include "CliDispatcher.h"

#include <QGuiApplication>
#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A command that paints text gets a graphical application object on the offscreen platform:
// the tool opens no window, whatever display there is. The platform is chosen on the object's
// own command line, not through the environment, so that programs a command starts keep the
// user's; the user's arguments are not shown to Qt, which would take some of them
// ("-platform", "-reverse") as its own.
std::unique_ptr<QCoreApplication> MakeApplication(bool graphics, char* program) {
    static int argc = 1;
    static char platform[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* argv[] = {program, platform, offscreen, nullptr};
    if (!graphics)
        return std::make_unique<QCoreApplication>(argc, argv);
    argc = 3;
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    // Past the file-size limit a write fails with "File too large" and the command says so;
    // the signal would end the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    CCliDispatcher dispatcher;
    const std::unique_ptr<QCoreApplication> application =
        MakeApplication(dispatcher.NeedsGraphics(args), argv[0]);
    QCoreApplication::setApplicationName("tessaro-cli");
    return dispatcher.Run(args, std::cout, std::cerr);
}

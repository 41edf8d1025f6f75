/*
 * Command-line entry point. The help and version switches print and exit at once. The install
 * switch runs the per-user install with a core application object only. Without a display the
 * program refuses to start. Otherwise it builds the GUI application and lets CZazadaZudiApp's
 * InitInstance decide the outcome: the file was handed to a running editor (exit 0), the start
 * failed (exit 1), or this process runs the event loop and then ExitInstance.
 */
#include "MessageBoxPrompt.h"
#include "UserInstall.h"
#include "Version.h"
#include "ZazadaZudiApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstring>
#include <iostream>

namespace {
// True only on an exact match with either spelling, so an argument such as "--help=x" is not a
// switch.
bool IsSwitch(const char* argument, const char* longName, const char* shortName) {
    return std::strcmp(argument, longName) == 0 || std::strcmp(argument, shortName) == 0;
}

void PrintUsage() {
    std::cout << "usage: tessaro [FILE.zcf]\n"
                 "       tessaro --install\n"
                 "       tessaro --version | -v\n"
                 "       tessaro --help | -h\n"
                 "\n"
                 "The configuration editor of the Halvex Tessaro ZT4700. With FILE it opens that\n"
                 "file; a later start while the editor runs hands its file to the running editor.\n"
                 "\n"
                 "  --install    run the per-user install step (settings, data sources) and exit\n"
                 "  --version, -v  print the version and exit\n"
                 "  --help, -h   print this help and exit\n";
}
} // namespace

int main(int argc, char** argv) {
    // Only the first argument is checked for switches; a switch after a file name is passed on
    // with the other arguments.
    if (argc > 1 && IsSwitch(argv[1], "--help", "-h")) {
        PrintUsage();
        return 0;
    }
    if (argc > 1 && IsSwitch(argv[1], "--version", "-v")) {
        std::cout << "tessaro " << TESSARO_PRODUCT_VERSION << "\n";
        return 0;
    }
    // The per-user install step: the settings with their defaults and the data sources.
    if (argc > 1 && std::strcmp(argv[1], "--install") == 0) {
        QCoreApplication application(argc, argv);
        const CRegistry settings(TESSARO_PRODUCT_VERSION);
        return CUserInstall(settings).Run(std::cout) ? 0 : 1;
    }
    // Start goes ahead when any one of the three variables is set; naming a platform lets the
    // editor run with no display.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::cerr << "tessaro: no display; on a machine without one run it as `xvfb-run -a "
                     "tessaro [FILE.zcf]`.\n";
        // Exit code 2 keeps a missing display apart from a failed start, which returns 1.
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("Halvex Tessaro");
    QApplication::setOrganizationName("Halvex");
    CMessageBoxPrompt prompt;
    int status = 1;
    {
        CZazadaZudiApp app(prompt);
        switch (app.InitInstance(QApplication::arguments())) {
        case CZazadaZudiApp::Start::HandedOver:
            return 0;
        case CZazadaZudiApp::Start::Failed:
            return 1;
        case CZazadaZudiApp::Start::Running:
            break;
        }
        status = QApplication::exec();
        app.ExitInstance();
    }
    return status;
}

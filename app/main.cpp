#include "MessageBoxPrompt.h"
#include "UserInstall.h"
#include "Version.h"
#include "ZazadaZudiApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    if (argc > 1 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)) {
        std::cout << "tessaro " << TESSARO_PRODUCT_VERSION << "\n";
        return 0;
    }
    // The per-user install step: the settings with their defaults and the data sources.
    if (argc > 1 && std::strcmp(argv[1], "--install") == 0) {
        QCoreApplication application(argc, argv);
        const CRegistry settings(TESSARO_PRODUCT_VERSION);
        return CUserInstall(settings).Run(std::cout) ? 0 : 1;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::cerr << "tessaro: no display; on a machine without one run it as `xvfb-run -a "
                     "tessaro [FILE.zcf]`.\n";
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

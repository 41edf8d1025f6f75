// tessaro-emulator: with FILE, the emulator window running that configuration; with --serve,
// the virtual remote on a pseudo-terminal (no window).
#include "DocVorn.h"
#include "EmulatorCommandLine.h"
#include "EmulatorConfiguration.h"
#include "EmulatorLink.h"
#include "EmulatorPrompt.h"
#include "EmulatorWindow.h"
#include "ProgramName.h"
#include "RemoteSimulation.h"
#include "Version.h"
#include "VirtualRemote.h"
#include "VirtualRemoteServer.h"

#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

namespace {

CVirtualRemoteServer* g_server = nullptr;

extern "C" void OnSignal(int) {
    if (g_server)
        g_server->Stop();
}

int Serve(const CEmulatorCommandLine& options) {
    std::ofstream logFile;
    if (!options.logFile.empty()) {
        logFile.open(options.logFile, std::ios::app);
        if (!logFile) {
            std::cerr << "tessaro-emulator: cannot write " << options.logFile << "\n";
            return 1;
        }
    }
    std::ostream& log = options.logFile.empty() ? std::cout : logFile;
    CVirtualRemote remote(options.remote,
                          [&log](const std::string& line) { log << line << std::endl; });
    CVirtualRemoteServer server(remote, options.server);
    std::string error;
    if (!server.Open(error) || (!options.link.empty() && !server.MakeLink(options.link, error))) {
        std::cerr << "tessaro-emulator: " << error << "\n";
        return 1;
    }
    // A script may stop the remote as soon as it has read the line below: the handlers must be
    // in place first, or the link would outlive the remote.
    g_server = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // The one line a script waits for: where the editor finds the remote.
    std::cout << server.GetSlavePath() << std::endl;
    const bool served = server.Run();
    g_server = nullptr;
    return served ? 0 : 1;
}

volatile std::sig_atomic_t g_endWindow = 0;

extern "C" void OnWindowSignal(int) {
    g_endWindow = 1;
}

// Exit codes: 0 after the window closed, 1 when the file gives no configuration.
int RunWindow(int argc, char** argv) {
    const std::string path = argv[1];
    std::string port;
    // The name the window shows: the editor names the configuration, not the file it wrote.
    QString title = QString::fromLocal8Bit(argv[1]);
    for (int at = 2; at < argc; at += 2) {
        const std::string name = argv[at];
        if (at + 1 >= argc || (name != "--port" && name != "--title")) {
            std::cerr << CEmulatorCommandLine::Usage();
            return 2;
        }
        if (name == "--port")
            port = argv[at + 1];
        else
            title = QString::fromLocal8Bit(argv[at + 1]);
    }
    QApplication application(argc, argv);
    CEmulatorPrompt prompt;
    CEmulatorConfiguration configuration;
    if (!configuration.Load(path)) {
        std::cerr << "tessaro-emulator: " << configuration.GetError() << "\n";
        prompt.Tell("The configuration cannot be run in the emulator.\n\n" +
                        configuration.GetError(),
                    "Emulator", CPrompt::Icon::Stop);
        return 1;
    }
    CEmulatorWindow window(*configuration.Document(), title);
    std::optional<CEmulatorLink> link;
    if (!port.empty()) {
        link.emplace(configuration.Session(), port);
        window.Simulation().SetIrSender(
            [&link](const CActionIRCode& code) { return link->Send(code); });
    }
    window.show();
    // The editor ends its emulator with a signal: the window closes as after a click on its
    // close box, so that the temporary folder goes with it.
    std::signal(SIGTERM, OnWindowSignal);
    std::signal(SIGINT, OnWindowSignal);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] {
        if (g_endWindow)
            QApplication::quit();
    });
    watch.start(100);
    return application.exec();
}

} // namespace

int main(int argc, char** argv) {
    // The configuration is read with the command-line tool's commands; their messages name
    // this program.
    CProgramName::Set("tessaro-emulator");
    // A first argument that is no switch: the file to run.
    if (argc >= 2 && argv[1][0] != '-')
        return RunWindow(argc, argv);
    CEmulatorCommandLine options;
    if (!options.Parse(std::vector<std::string>(argv + 1, argv + argc))) {
        std::cerr << "tessaro-emulator: " << options.GetError() << "\n"
                  << CEmulatorCommandLine::Usage();
        return 2;
    }
    if (options.version) {
        std::cout << "tessaro-emulator " << TESSARO_PRODUCT_VERSION << "\n";
        return 0;
    }
    if (!options.serve || options.help) {
        std::cout << CEmulatorCommandLine::Usage();
        return 0;
    }
    return Serve(options);
}

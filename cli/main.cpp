#include "CliDispatcher.h"

#include <QCoreApplication>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Past the file-size limit a write fails with "File too large" and the command says so;
    // the signal would end the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("tessaro-cli");
    const std::vector<std::string> args(argv + 1, argv + argc);
    return CCliDispatcher().Run(args, std::cout, std::cerr);
}

#include "CliDispatcher.h"

#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("tessaro-cli");
    const std::vector<std::string> args(argv + 1, argv + argc);
    return CCliDispatcher().Run(args, std::cout, std::cerr);
}

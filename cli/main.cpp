#include "Version.h"

#include <cstring>
#include <iostream>

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: tessaro-cli --version\n"
           "       tessaro-cli --help\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(std::cerr);
        return 2;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::cout << "tessaro-cli " << TESSARO_PRODUCT_VERSION << "\n";
        return 0;
    }
    if (std::strcmp(argv[1], "--help") == 0) {
        PrintUsage(std::cout);
        return 0;
    }
    std::cerr << "tessaro-cli: unknown command '" << argv[1] << "'\n";
    PrintUsage(std::cerr);
    return 2;
}

#include "Version.h"

#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    if (argc > 1 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)) {
        std::cout << "tessaro " << TESSARO_PRODUCT_VERSION << "\n";
        return 0;
    }
    std::cout << "tessaro " << TESSARO_PRODUCT_VERSION
              << ": the configuration editor's window is not built yet; see README.md.\n";
    return 0;
}

// libFuzzer target: arbitrary bytes as an installer file, read from its end as the installer
// reads itself. Whatever the reader accepts must compose back, behind the same program bytes,
// into the very same file.

#include "FuzzStages.h"
#include "InstallerLayout.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// The stages its seeds must reach (scripts/fuzz-smoke.sh).
const CFuzzStages::Deepest deepest{"composed again"};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    CInstallerLayout layout;
    std::string error;
    if (!layout.Parse(file, error)) {
        if (error.empty())
            std::abort();
        return 0;
    }
    std::string again;
    if (!layout.Compose(file.substr(0, layout.ProgramSize()), again, error) || again != file)
        std::abort();
    CFuzzStages::Reached("composed again");
    return 0;
}

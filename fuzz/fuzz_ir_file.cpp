// libFuzzer targets: the readers of IR code files, one program per reader (TESSARO_IR_FORM
// chooses it when the program is built: 0 LIRC, 1 kernel keymap, 2 Flipper Zero, 3 protocol
// rows, 4 raw hex list). Whatever the input, every code read must be a valid IR code text in
// its canonical form, every refusal must carry a reason, every line named must be a line of
// the input, and a file never holds more entries than the limit.

#include "FlipperReader.h"
#include "FuzzStages.h"
#include "IrCode.h"
#include "IrFileCodes.h"
#include "IrFileReader.h"
#include "IrdbCsvReader.h"
#include "KeymapReader.h"
#include "LircReader.h"
#include "RawHexListReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

CIrFileCodes ReadForm(const std::string& text) {
    CIrFileCodes codes;
    switch (TESSARO_IR_FORM) {
    case 0:
        CLircReader::Read(text, codes);
        break;
    case 1:
        CKeymapReader::Read(text, codes);
        break;
    case 2:
        CFlipperReader::Read(text, "remote", codes);
        break;
    case 3:
        CIrdbCsvReader::Read(text, "remote", codes);
        break;
    default:
        CRawHexListReader::Read(text, "remote", codes);
        break;
    }
    return codes;
}

} // namespace

// The stages its seeds must reach (scripts/fuzz-smoke.sh).
const CFuzzStages::Deepest deepest{"code read", "code refused"};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    (void)CIrFileReader::Detect(text, "input");
    const CIrFileCodes codes = ReadForm(text);
    Require(codes.GetCodes().size() + codes.GetProblems().size() <= CIrFileCodes::MaxEntries);
    for (const CIrFileCodes::Code& code : codes.GetCodes()) {
        const std::optional<CIrCode> parsed = CIrCode::FromText(code.text);
        Require(parsed.has_value() && parsed->ToText() == code.text);
        Require(code.line >= 1 && code.line <= lines);
        CFuzzStages::Reached("code read");
    }
    for (const CIrFileCodes::Problem& problem : codes.GetProblems()) {
        Require(!problem.reason.empty());
        Require(problem.line >= 1 && problem.line <= lines);
        CFuzzStages::Reached("code refused");
    }
    Require(!codes.HasError() || !codes.GetError().empty());
    Require(codes.GetErrorLine() >= 0 && codes.GetErrorLine() <= lines);
    return 0;
}

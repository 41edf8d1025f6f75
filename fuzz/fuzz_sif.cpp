// libFuzzer target: arbitrary bytes as SIF, as the remote hands back a learned code. The
// bytes are tried as they are and once more with a matching checksum appended, so that
// mutations reach the checks of the words behind the checksum. Whatever the SIF check
// accepts must give a valid text that converts back to the very same bytes.

#include "Crc32Mpeg2.h"
#include "FuzzStages.h"
#include "IrCode.h"
#include "IrTiming.h"
#include "RisLibrary.h"
#include "SifCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void CheckSif(const std::vector<std::uint8_t>& bytes) {
    const bool valid = RIS_IsSIFvalid(bytes.data(), bytes.size());
    const std::string text = RIS_SIF2IR(bytes.data(), bytes.size());
    Require(text.empty() != valid);
    if (!valid)
        return;
    Require(RIS_IsIRvalid(text));
    std::vector<std::uint8_t> again;
    Require(RIS_IR2SIF(text, again));
    Require(again == bytes);
    const std::optional<CIrCode> code = CSifCodec::Decode(bytes);
    Require(code.has_value() && code->ToText() == text);
    const CIrTiming timing = CIrTiming::FromCode(*code);
    Require(timing.GetRepeatMicroseconds().size() == timing.GetRepeatPeriods().size());
    CFuzzStages::Reached("code timed");
}

} // namespace

// The stages its seeds must reach (scripts/fuzz-smoke.sh).
const CFuzzStages::Deepest deepest{"code timed"};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    CheckSif(bytes);
    const std::uint32_t crc = CCrc32Mpeg2::Compute(bytes.data(), bytes.size());
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    CheckSif(bytes);
    return 0;
}

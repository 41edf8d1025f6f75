// libFuzzer target: arbitrary bytes as an IR code text, as typed into the IR code field and
// as a device-link error string. A text the check accepts must convert to a SIF that the SIF
// check accepts and that gives back the same text in lower case, and must have a burst timing
// whose sequences pair up; the typing rule must leave only grouped hex digits in the field,
// with the caret inside it.

#include "DeviceLinkErrors.h"
#include "FuzzStages.h"
#include "IrCode.h"
#include "IrCodeTextRule.h"
#include "IrTiming.h"
#include "RisLibrary.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

std::string LowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'F')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

void CheckConversions(const std::string& text) {
    const bool valid = RIS_IsIRvalid(text);
    std::vector<std::uint8_t> sif;
    Require(RIS_IR2SIF(text, sif) == valid);
    Require(sif.empty() != valid);
    if (!valid)
        return;
    Require(RIS_IsSIFvalid(sif));
    Require(RIS_SIF2IR(sif) == LowerCase(text));

    const std::optional<CIrCode> code = CIrCode::FromText(text);
    Require(code.has_value());
    CFuzzStages::Reached("code timed");
    for (bool toggle : {false, true}) {
        const CIrTiming timing = CIrTiming::FromCode(*code, toggle);
        Require(timing.GetOncePeriods().size() % 2 == 0);
        Require(timing.GetRepeatPeriods().size() % 2 == 0);
        Require(timing.GetOnceMicroseconds().size() == timing.GetOncePeriods().size());
        if (!code->IsRaw()) {
            const auto& frame = timing.GetRepeatPeriods();
            const std::uint32_t sum = std::accumulate(frame.begin(), frame.end(), 0u);
            Require(sum == (code->GetFormat() == CIrCode::Rc6Mode0 ? 3840u : 4096u));
        }
    }
}

void CheckTypingRule(const std::string& text) {
    const int caret = static_cast<int>(text.size());
    const CIrCodeTextRule::Edit edit = CIrCodeTextRule::Apply("0000 0073", text, caret, caret);
    const int size = static_cast<int>(edit.text.size());
    Require(edit.selectionStart >= 0 && edit.selectionStart <= size);
    Require(edit.selectionEnd >= 0 && edit.selectionEnd <= size);
    if (!edit.accepted) {
        Require(edit.text == "0000 0073");
        return;
    }
    for (std::size_t i = 0; i < edit.text.size(); ++i) {
        const char c = edit.text[i];
        if (i % 5 == 4)
            Require(c == ' ' && i + 1 < edit.text.size());
        else
            Require((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));
    }
    // A whole number of groups is a text the strict parser reads.
    if (!edit.text.empty() && edit.text.size() % 5 == 4)
        CheckConversions(edit.text);
}

} // namespace

// The stages its seeds must reach (scripts/fuzz-smoke.sh).
const CFuzzStages::Deepest deepest{"code timed"};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckConversions(text);
    CheckTypingRule(text);
    Require(CDeviceLinkErrors::Text(text).rfind("Operation Failed.", 0) == 0);
    return 0;
}

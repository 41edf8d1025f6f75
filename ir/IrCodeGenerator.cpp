/*
 * Turns the dialog's protocol fields into IR code words. CheckRc56 and CheckRcmm test the fields
 * in a fixed order and tell the prompt about the first failure. GenerateRc56 and GenerateRcmm then
 * build the name and words, taking the values as checked. Predefined forms are written directly as
 * preamble plus data words. RC6 mode 6A is built through CHalfBitSequence and RepeatedFrameWords,
 * and RC-MM through RcmmWords, both as raw timing. ToText formats any word vector without checking
 * it.
 */
#include "IrCodeGenerator.h"

#include "HalfBitSequence.h"
#include "IrCode.h"
#include "Prompt.h"
#include "TextFormat.h"

#include <algorithm>

namespace {

constexpr const char* Rc5System = "System value of RC5 code must be from [0, 31]";
constexpr const char* Rc5Command = "Command value of RC5 code must be from [0, 127]";
constexpr const char* Rc5xData = "Data value of RC5x code must be from [0, 63]";
constexpr const char* Rc6System = "System value of RC6 code must be from [0, 255]";
constexpr const char* Rc6Command = "Command value of RC6 code must be from [0, 255]";
constexpr const char* Rc6Customer =
    "Customer Code value of RC6 code must be from [0-127] or from [32768-65535]";

// A customer code of 0-127 is sent in 24 payload bits; one of 32768-65535 selects 32 bits in
// GenerateRc56.
constexpr int Rc6Mode6AShortCustomerMax = 127;
constexpr int Rc6Mode6ALongCustomerMin = 32768;
constexpr int Rc6Mode6ALongCustomerMax = 65535;
// Each RC6 half-bit lasts 16 carrier periods, so the six-half leader burst is 96 periods.
constexpr std::uint32_t Rc6UnitPeriods = 16;

// RC-MM basic mode: header and symbol lengths in carrier periods.
constexpr std::uint16_t RcmmHeaderOn = 15;
constexpr std::uint16_t RcmmHeaderOff = 10;
constexpr std::uint16_t RcmmSymbolOn = 6;
// The off time of an RC-MM symbol is base + step x value, so symbols 0 to 3 give 10, 16, 22 and 28
// periods.
constexpr std::uint16_t RcmmSymbolOffBase = 10;
constexpr std::uint16_t RcmmSymbolOffStep = 6;
constexpr std::uint16_t RcmmTrailerOff = 122;

// Both bounds are inclusive; 128 and 32767 are refused.
bool IsCustomerCodeInRange(int code) {
    return (code >= 0 && code <= Rc6Mode6AShortCustomerMax) ||
           (code >= Rc6Mode6ALongCustomerMin && code <= Rc6Mode6ALongCustomerMax);
}

// Keeps the low 16 bits of value.
std::uint16_t Word(int value) {
    return static_cast<std::uint16_t>(value);
}

} // namespace

std::vector<CIrCodeGenerator::Range> CIrCodeGenerator::Rc56Ranges(Mode mode,
                                                                  const Rc56Values& values) {
    // Rc6Mode6A and None leave the switch and share the RC6 system and command ranges below.
    switch (mode) {
    case Mode::Rc5:
        return {{Field::System, values.system, 0, 31, Rc5System},
                {Field::Command, values.command, 0, 127, Rc5Command}};
    case Mode::Rc5x:
        return {{Field::System, values.system, 0, 31, Rc5System},
                {Field::Command, values.command, 0, 127, Rc5Command},
                {Field::Data, values.data, 0, 63, Rc5xData}};
    case Mode::Rc6Mode0:
        return {{Field::System, values.system, 0, 255, Rc6System},
                {Field::Command, values.command, 0, 255, Rc6Command}};
    case Mode::Rc6Mode6A:
    case Mode::None:
        break;
    }
    // The customer code has two ranges; it is checked separately, before the others.
    return {{Field::System, values.system, 0, 255, Rc6System},
            {Field::Command, values.command, 0, 255, Rc6Command}};
}

CIrCodeGenerator::Field CIrCodeGenerator::FirstOutOfRange(const std::vector<Range>& ranges,
                                                          CPrompt& prompt) {
    for (const Range& range : ranges) {
        // The first range that fails wins, so later fields are not reported in the same call.
        if (range.value < range.low || range.value > range.high) {
            prompt.Tell(range.message, {}, CPrompt::Icon::Warning);
            return range.field;
        }
    }
    return Field::None;
}

CIrCodeGenerator::Field CIrCodeGenerator::CheckRc56(Mode mode, const Rc56Values& values,
                                                    CPrompt& prompt) {
    // None is checked as mode 6A, matching the fall-through in GenerateRc56, which builds a 6A
    // code for it.
    const bool customerCodeUsed = mode == Mode::Rc6Mode6A || mode == Mode::None;
    if (customerCodeUsed && !IsCustomerCodeInRange(values.customerCode)) {
        prompt.Tell(Rc6Customer, {}, CPrompt::Icon::Warning);
        return Field::CustomerCode;
    }
    return FirstOutOfRange(Rc56Ranges(mode, values), prompt);
}

CIrCodeGenerator::Field CIrCodeGenerator::CheckRcmm(const RcmmValues& values, CPrompt& prompt) {
    // Both strings live until the return, so the c_str pointers in the Range list stay valid while
    // FirstOutOfRange reads them.
    const std::string upTo3 =
        CTextFormat::Printf("Please enter an integer between %d and %d.", 0, 3);
    const std::string upTo255 =
        CTextFormat::Printf("Please enter an integer between %d and %d.", 0, 255);
    return FirstOutOfRange({{Field::RcmmMode, values.mode, 0, 3, upTo3.c_str()},
                            {Field::Address, values.address, 0, 3, upTo3.c_str()},
                            {Field::Data, values.data, 0, 255, upTo255.c_str()}},
                           prompt);
}

std::vector<std::uint16_t> CIrCodeGenerator::Rc6Mode6AWords(std::uint32_t payload, int bits) {
    CHalfBitSequence frame(CHalfBitSequence::Phase::MarkFirst);
    // The leader is six on halves followed by two off halves.
    frame.AddLevels({true, true, true, true, true, true, false, false}); // leader
    frame.AddBit(true);                                                  // start
    frame.AddBits(0b110, 3);                                             // mode 6
    // A double-length bit written as levels: two off halves, then two on halves.
    frame.AddLevels({false, false, true, true});                         // trailer
    frame.AddBits(payload, bits);
    // ToDurations lengthens the last pause so the whole frame lasts Rc6Mode6AFramePeriods (3840)
    // periods.
    return RepeatedFrameWords(frame.ToDurations(Rc6UnitPeriods, Rc6Mode6AFramePeriods));
}

std::vector<std::uint16_t>
CIrCodeGenerator::RepeatedFrameWords(const std::vector<std::uint32_t>& durations) {
    // No once-pairs and durations.size() / 2 repeat pairs, so the durations are taken as on/off
    // pairs.
    std::vector<std::uint16_t> words = {CIrCode::RawModulated, RawCarrier, 0,
                                        Word(static_cast<int>(durations.size() / 2))};
    for (std::uint32_t duration : durations)
        words.push_back(static_cast<std::uint16_t>(duration));
    return words;
}

std::vector<std::uint16_t> CIrCodeGenerator::RcmmWords(std::uint32_t payload, int bits) {
    // The once-pairs are the header, bits / 2 symbols and the trailer. For example, 12 bits give 8
    // pairs and 16 data words, with no repeat pairs.
    std::vector<std::uint16_t> words = {CIrCode::RawModulated, RawCarrier,   Word(bits / 2 + 2), 0,
                                        RcmmHeaderOn,          RcmmHeaderOff};
    // Reads the payload two bits at a time from the top. For example, a symbol 2 gives an off time
    // of 2 x 6 + 10 = 22 periods.
    for (int shift = bits - 2; shift >= 0; shift -= 2) {
        words.push_back(RcmmSymbolOn);
        words.push_back(static_cast<std::uint16_t>(((payload >> shift) & 3u) * RcmmSymbolOffStep +
                                                   RcmmSymbolOffBase));
    }
    words.push_back(RcmmSymbolOn);
    words.push_back(RcmmTrailerOff);
    return words;
}

CIrCodeGenerator::Generated CIrCodeGenerator::GenerateRc56(Mode mode, const Rc56Values& values) {
    const std::uint16_t system = Word(values.system);
    const std::uint16_t command = Word(values.command);
    switch (mode) {
    case Mode::Rc5:
        return {CTextFormat::Printf("RC5 %d %d", values.system, values.command),
                {CIrCode::Rc5, 0, 0, 1, system, command}};
    case Mode::Rc6Mode0:
        return {CTextFormat::Printf("RC6 %d %d", values.system, values.command),
                {CIrCode::Rc6Mode0, 0, 0, 1, system, command}};
    case Mode::Rc5x:
        return {CTextFormat::Printf("RC5x %d %d %d", values.system, values.command, values.data),
                {CIrCode::Rc5x, 0, 0, 2, system, command, Word(values.data), 0}};
    case Mode::Rc6Mode6A:
    case Mode::None:
        break;
    }
    // Example: customer 5, system 1 and command 2 give payload 0x050102, sent in 24 bits. A
    // customer of 32768 or more gives 32 bits.
    const bool longCustomer = values.customerCode > Rc6Mode6AShortCustomerMax;
    const auto payload = static_cast<std::uint32_t>(values.customerCode) << 16 |
                         static_cast<std::uint32_t>(values.system) << 8 |
                         static_cast<std::uint32_t>(values.command);
    return {
        CTextFormat::Printf("RC6A %d %d %d", values.customerCode, values.system, values.command),
        Rc6Mode6AWords(payload, longCustomer ? 32 : 24)};
}

CIrCodeGenerator::Generated CIrCodeGenerator::GenerateRcmm(const RcmmValues& values) {
    // Mode goes in bits 10-11, address in 8-9 and data in 0-7. For example, mode 1, address 2 and
    // data 3 give 0x603, sent as six symbols 1, 2, 0, 0, 0, 3.
    const auto payload = static_cast<std::uint32_t>(values.mode) << 10 |
                         static_cast<std::uint32_t>(values.address) << 8 |
                         static_cast<std::uint32_t>(values.data);
    return {CTextFormat::Printf("RC-MM %d %d %d", values.mode, values.address, values.data),
            RcmmWords(payload, 12)};
}

std::string CIrCodeGenerator::ToText(const std::vector<std::uint16_t>& words) {
    // Fewer than four words give empty text.
    if (words.size() < CIrCode::PreambleWords)
        return {};
    std::string text =
        CTextFormat::Printf("%04x %04x %04x %04x", unsigned{words[0]}, unsigned{words[1]},
                            unsigned{words[2]}, unsigned{words[3]});
    const std::size_t promised = 2 * (std::size_t{words[2]} + words[3]);
    // The smallest of the promised count, 512 and the words present. For example, counts 0 and 1
    // with five data words print only two of them.
    const std::size_t count =
        std::min({promised, MaxDataWords, words.size() - CIrCode::PreambleWords});
    for (std::size_t i = 0; i < count; ++i)
        text += CTextFormat::Printf(" %04x", unsigned{words[CIrCode::PreambleWords + i]});
    return text;
}

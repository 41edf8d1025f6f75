#include "IrEncoder.h"

#include "HalfBitSequence.h"
#include "IrBurstCode.h"
#include "IrCodeGenerator.h"
#include "IrTiming.h"
#include "PulseDistanceEncoder.h"
#include "TextFormat.h"

#include <algorithm>

namespace {

using Timing = CPulseDistanceEncoder::Timing;
using Repeat = CPulseDistanceEncoder::Repeat;
using Segment = CPulseDistanceEncoder::Segment;
using Words = std::vector<std::uint16_t>;
using Mode = CIrCodeGenerator::Mode;

// Published timings, in microseconds.
// NEC (and Sanyo): 562.5 us units, a 16 + 8 unit lead-in, a frame every 108 ms; a held key
// sends the repeat mark, 16 units on, 4 off and a burst.
constexpr Timing Nec = {.carrierHz = 38000,
                        .leadMark = 9000,
                        .leadSpace = 4500,
                        .zeroMark = 563,
                        .zeroSpace = 563,
                        .oneMark = 563,
                        .oneSpace = 1688,
                        .trailerMark = 563,
                        .framePeriod = 108000,
                        .repeat = Repeat::Ditto,
                        .dittoSpace = 2250};
constexpr Timing Samsung = {.carrierHz = 38000,
                            .leadMark = 4500,
                            .leadSpace = 4500,
                            .zeroMark = 560,
                            .zeroSpace = 560,
                            .oneMark = 560,
                            .oneSpace = 1690,
                            .trailerMark = 560,
                            .framePeriod = 108000};
// Sony sends the bit in the burst's length and ends on the last bit, a frame every 45 ms;
// its receivers want a key's frame at least three times.
constexpr Timing Sony = {.carrierHz = 40000,
                         .leadMark = 2400,
                         .leadSpace = 600,
                         .zeroMark = 600,
                         .zeroSpace = 600,
                         .oneMark = 1200,
                         .oneSpace = 600,
                         .framePeriod = 45000,
                         .onceFrames = 2};
// JVC: 525 us units, the lead-in only before the first frame, 45 units after each frame.
constexpr Timing Jvc = {.carrierHz = 38000,
                        .leadMark = 8400,
                        .leadSpace = 4200,
                        .zeroMark = 525,
                        .zeroSpace = 525,
                        .oneMark = 525,
                        .oneSpace = 1575,
                        .trailerMark = 525,
                        .gap = 23625,
                        .repeat = Repeat::FrameWithoutLead};
// Sharp: bits of 1 ms and 2 ms, the message and its inverted copy 40 ms apart.
constexpr Timing Sharp = {.carrierHz = 38000,
                          .zeroMark = 320,
                          .zeroSpace = 680,
                          .oneMark = 320,
                          .oneSpace = 1680,
                          .trailerMark = 320,
                          .gap = 40000};
// Kaseikyo: 432 us units, an 8 + 4 unit lead-in, 173 units after each frame.
constexpr Timing Kaseikyo = {.carrierHz = 37000,
                             .leadMark = 3456,
                             .leadSpace = 1728,
                             .zeroMark = 432,
                             .zeroSpace = 432,
                             .oneMark = 432,
                             .oneSpace = 1296,
                             .trailerMark = 432,
                             .gap = 74736};

std::uint64_t Bits(std::uint64_t scancode, int shift, int count) {
    return (scancode >> shift) & ((std::uint64_t{1} << count) - 1);
}

std::uint64_t Inverted(std::uint64_t value, int count) {
    return ~value & ((std::uint64_t{1} << count) - 1);
}

std::optional<CIrCode> FromWords(Words words, std::string* fault) {
    return CIrCode::FromWords(std::move(words), fault);
}

std::optional<CIrCode> PulseDistance(const Timing& timing, const std::vector<Segment>& segments,
                                     std::string* fault) {
    const CPulseDistanceEncoder::Bursts bursts = CPulseDistanceEncoder::Encode(timing, segments);
    const CIrBurstCode::Result result =
        CIrBurstCode::FromMicroseconds(timing.carrierHz, bursts.once, bursts.repeat);
    if (!result.ok) {
        if (fault)
            *fault = result.fault;
        return std::nullopt;
    }
    return CIrCode::FromText(result.text, fault);
}

// NEC: address, its inverse, command, its inverse; the extended forms give the second byte
// of each pair themselves.
std::optional<CIrCode> NecFrame(std::uint64_t address, std::uint64_t addressCheck,
                                std::uint64_t command, std::uint64_t commandCheck,
                                std::string* fault) {
    return PulseDistance(Nec, {{{address, 8}, {addressCheck, 8}, {command, 8}, {commandCheck, 8}}},
                         fault);
}

std::optional<CIrCode> EncodeNec(std::uint64_t s, std::string* fault) {
    const std::uint64_t address = Bits(s, 8, 8);
    const std::uint64_t command = Bits(s, 0, 8);
    return NecFrame(address, Inverted(address, 8), command, Inverted(command, 8), fault);
}

std::optional<CIrCode> EncodeNecx(std::uint64_t s, std::string* fault) {
    const std::uint64_t command = Bits(s, 0, 8);
    return NecFrame(Bits(s, 16, 8), Bits(s, 8, 8), command, Inverted(command, 8), fault);
}

// The kernel's 32-bit layout keeps each 16-bit half in its numeric order, low byte sent first.
std::optional<CIrCode> EncodeNec32(std::uint64_t s, std::string* fault) {
    return NecFrame(Bits(s, 16, 8), Bits(s, 24, 8), Bits(s, 0, 8), Bits(s, 8, 8), fault);
}

// The kernel's NEC decoder reports a frame whose check bytes fail in the extended or the
// 32-bit layout, and keymaps of "nec" remotes list such scancodes; the size tells them apart.
std::optional<CIrCode> EncodeNecAny(std::uint64_t s, std::string* fault) {
    if (s <= 0xffff)
        return EncodeNec(s, fault);
    return s <= 0xffffff ? EncodeNecx(s, fault) : EncodeNec32(s, fault);
}

std::optional<CIrCode> EncodeSanyo(std::uint64_t s, std::string* fault) {
    const std::uint64_t address = Bits(s, 8, 13);
    const std::uint64_t command = Bits(s, 0, 8);
    return PulseDistance(
        Nec,
        {{{address, 13}, {Inverted(address, 13), 13}, {command, 8}, {Inverted(command, 8), 8}}},
        fault);
}

std::optional<CIrCode> EncodeSamsung32(std::uint64_t s, std::string* fault) {
    const std::uint64_t address = Bits(s, 8, 8);
    const std::uint64_t command = Bits(s, 0, 8);
    return PulseDistance(
        Samsung, {{{address, 8}, {address, 8}, {command, 8}, {Inverted(command, 8), 8}}}, fault);
}

std::optional<CIrCode> EncodeJvc(std::uint64_t s, std::string* fault) {
    return PulseDistance(Jvc, {{{Bits(s, 8, 8), 8}, {Bits(s, 0, 8), 8}}}, fault);
}

// Sony: the 7-bit function, the device (5 or 8 bits), and for 20 bits the subdevice.
std::optional<CIrCode> EncodeSony12(std::uint64_t s, std::string* fault) {
    return PulseDistance(Sony, {{{Bits(s, 0, 7), 7}, {Bits(s, 16, 5), 5}}}, fault);
}

std::optional<CIrCode> EncodeSony15(std::uint64_t s, std::string* fault) {
    return PulseDistance(Sony, {{{Bits(s, 0, 7), 7}, {Bits(s, 16, 8), 8}}}, fault);
}

std::optional<CIrCode> EncodeSony20(std::uint64_t s, std::string* fault) {
    return PulseDistance(Sony, {{{Bits(s, 0, 7), 7}, {Bits(s, 16, 5), 5}, {Bits(s, 8, 8), 8}}},
                         fault);
}

// Sharp: expansion and check bits 1 0 after the first copy, 0 1 after the inverted one.
std::optional<CIrCode> EncodeSharp(std::uint64_t s, std::string* fault) {
    const std::uint64_t address = Bits(s, 8, 5);
    const std::uint64_t command = Bits(s, 0, 8);
    return PulseDistance(Sharp,
                         {{{address, 5}, {command, 8}, {1, 1}, {0, 1}},
                          {{address, 5}, {Inverted(command, 8), 8}, {0, 1}, {1, 1}}},
                         fault);
}

// Kaseikyo: six bytes, the first sent in the scancode's highest byte.
std::optional<CIrCode> EncodeKaseikyo(std::uint64_t s, std::string* fault) {
    Segment bytes;
    for (int shift = 40; shift >= 0; shift -= 8)
        bytes.push_back({Bits(s, shift, 8), 8});
    return PulseDistance(Kaseikyo, {bytes}, fault);
}

// Panasonic's maker code 0x2002 goes out low byte first; the last byte checks the other three.
std::optional<CIrCode> EncodePanasonic(std::uint64_t s, std::string* fault) {
    const std::uint64_t check = Bits(s, 16, 8) ^ Bits(s, 8, 8) ^ Bits(s, 0, 8);
    return EncodeKaseikyo(std::uint64_t{0x0220} << 32 | s << 8 | check, fault);
}

std::optional<CIrCode> EncodeRc5(std::uint64_t s, std::string* fault) {
    const CIrCodeGenerator::Rc56Values values = {0, static_cast<int>(Bits(s, 8, 5)),
                                                 static_cast<int>(Bits(s, 0, 7)), 0};
    return FromWords(CIrCodeGenerator::GenerateRc56(Mode::Rc5, values).words, fault);
}

std::optional<CIrCode> EncodeRc5x(std::uint64_t s, std::string* fault) {
    const CIrCodeGenerator::Rc56Values values = {0, static_cast<int>(Bits(s, 16, 5)),
                                                 static_cast<int>(Bits(s, 8, 7)),
                                                 static_cast<int>(Bits(s, 0, 6))};
    return FromWords(CIrCodeGenerator::GenerateRc56(Mode::Rc5x, values).words, fault);
}

std::optional<CIrCode> EncodeRc6Mode0(std::uint64_t s, std::string* fault) {
    const CIrCodeGenerator::Rc56Values values = {0, static_cast<int>(Bits(s, 8, 8)),
                                                 static_cast<int>(Bits(s, 0, 8)), 0};
    return FromWords(CIrCodeGenerator::GenerateRc56(Mode::Rc6Mode0, values).words, fault);
}

// Streamzap's RC5: the second start bit carries bit 13, then the toggle and 12 bits, in
// RC5's timing as raw code.
std::optional<CIrCode> EncodeRc5Streamzap(std::uint64_t s, std::string* fault) {
    CHalfBitSequence frame(CHalfBitSequence::Phase::SpaceFirst);
    frame.AddBit(true);
    frame.AddBit(Bits(s, 13, 1) != 0);
    frame.AddBit(false);
    frame.AddBits(static_cast<unsigned>(Bits(s, 0, 12)), 12);
    return FromWords(CIrCodeGenerator::RepeatedFrameWords(frame.ToDurations(
                         CIrTiming::Rc5HalfBitPeriods, CIrTiming::Rc5FramePeriods)),
                     fault);
}

template <int PayloadBits>
std::optional<CIrCode> EncodeRc6Mode6A(std::uint64_t s, std::string* fault) {
    return FromWords(CIrCodeGenerator::Rc6Mode6AWords(static_cast<std::uint32_t>(s), PayloadBits),
                     fault);
}

template <int PayloadBits> std::optional<CIrCode> EncodeRcmm(std::uint64_t s, std::string* fault) {
    return FromWords(CIrCodeGenerator::RcmmWords(static_cast<std::uint32_t>(s), PayloadBits),
                     fault);
}

struct Protocol {
    const char* name;
    std::uint64_t mask;
    const char* layout;
    std::optional<CIrCode> (*encode)(std::uint64_t scancode, std::string* fault);
};

// The scancode layouts are the Linux remote-controller core's.
constexpr Protocol Protocols[] = {
    {"nec", 0xffffffff,
     "address 0-255 in bits 8-15, command 0-255 in bits 0-7; above 0xffff as necx, above "
     "0xffffff as nec32",
     EncodeNecAny},
    {"necx", 0xffffff,
     "address 0-65535 in bits 8-23 (bits 16-23 sent first), command 0-255 in bits 0-7", EncodeNecx},
    {"nec32", 0xffffffff,
     "address in bits 16-31 and command in bits 0-15, each sent low byte first", EncodeNec32},
    {"rc-5", 0x1f7f, "system 0-31 in bits 8-12, command 0-127 in bits 0-6", EncodeRc5},
    {"rc-5x-20", 0x1f7f3f,
     "system 0-31 in bits 16-20, command 0-127 in bits 8-14, data 0-63 in bits 0-5", EncodeRc5x},
    {"rc-5-sz", 0x2fff, "bit 13 the second start bit, bits 0-11 as sent (bit 12, the toggle, 0)",
     EncodeRc5Streamzap},
    {"rc-6-0", 0xffff, "system 0-255 in bits 8-15, command 0-255 in bits 0-7", EncodeRc6Mode0},
    {"rc-6-6a-20", 0xfffff, "the 20 bits sent after the header", EncodeRc6Mode6A<20>},
    {"rc-6-6a-24", 0xffffff, "the 24 bits sent after the header", EncodeRc6Mode6A<24>},
    {"rc-6-6a-32", 0xffffffff, "the 32 bits sent after the header", EncodeRc6Mode6A<32>},
    // Bit 15 is the toggle; keymaps of receivers that report it raw list codes with it set.
    {"rc-6-mce", 0xffffffff, "the 32 bits sent after the header, bit 15 the toggle",
     EncodeRc6Mode6A<32>},
    {"sony-12", 0x1f007f, "device 0-31 in bits 16-20, function 0-127 in bits 0-6", EncodeSony12},
    {"sony-15", 0xff007f, "device 0-255 in bits 16-23, function 0-127 in bits 0-6", EncodeSony15},
    {"sony-20", 0x1fff7f,
     "device 0-31 in bits 16-20, subdevice 0-255 in bits 8-15, function 0-127 in bits 0-6",
     EncodeSony20},
    {"jvc", 0xffff, "address 0-255 in bits 8-15, command 0-255 in bits 0-7", EncodeJvc},
    {"sanyo", 0x1fffff, "address 0-8191 in bits 8-20, command 0-255 in bits 0-7", EncodeSanyo},
    {"sharp", 0x1fff, "address 0-31 in bits 8-12, command 0-255 in bits 0-7", EncodeSharp},
    {"rc-mm-12", 0xfff, "the 12 bits sent, in 2-bit symbols from the highest", EncodeRcmm<12>},
    {"rc-mm-24", 0xffffff, "the 24 bits sent, in 2-bit symbols from the highest", EncodeRcmm<24>},
    {"rc-mm-32", 0xffffffff, "the 32 bits sent, in 2-bit symbols from the highest", EncodeRcmm<32>},
    {"samsung32", 0xffff, "address 0-255 in bits 8-15 (sent twice), command 0-255 in bits 0-7",
     EncodeSamsung32},
    {"kaseikyo", 0xffffffffffff, "the 6 bytes sent, the first in bits 40-47", EncodeKaseikyo},
    {"panasonic", 0xffffff,
     "device 0-255 in bits 16-23, subdevice 0-255 in bits 8-15, function 0-255 in bits 0-7",
     EncodePanasonic},
};

// The name without case, '-' and '_': "RC5X_20" and "rc-5x-20" are one protocol.
std::string Normalised(std::string_view name) {
    std::string key;
    for (char c : name)
        if (c != '-' && c != '_')
            key += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return key;
}

const Protocol* Find(std::string_view name) {
    const std::string key = Normalised(name);
    const auto found = std::find_if(std::begin(Protocols), std::end(Protocols),
                                    [&](const Protocol& p) { return Normalised(p.name) == key; });
    return key.empty() || found == std::end(Protocols) ? nullptr : found;
}

int HexDigits(std::uint64_t value) {
    int digits = 1;
    while (value >>= 4)
        ++digits;
    return digits;
}

} // namespace

std::vector<std::string> CIrEncoder::Protocols() {
    std::vector<std::string> names;
    for (const Protocol& protocol : ::Protocols)
        names.emplace_back(protocol.name);
    return names;
}

std::optional<CIrEncoder::ScancodeRange> CIrEncoder::Range(std::string_view protocol) {
    const Protocol* found = Find(protocol);
    if (!found)
        return std::nullopt;
    return ScancodeRange{found->name, found->mask, found->layout};
}

std::string CIrEncoder::DescribeRange(const ScancodeRange& range) {
    const int digits = HexDigits(range.mask);
    return CTextFormat::Printf("0x%0*llx-0x%0*llx (%s)", digits, 0ull, digits,
                               static_cast<unsigned long long>(range.mask), range.layout.c_str());
}

std::optional<CIrCode> CIrEncoder::Encode(std::string_view protocol, std::uint64_t scancode,
                                          std::string* fault) {
    const Protocol* found = Find(protocol);
    if (!found) {
        if (fault) {
            std::string known;
            for (const std::string& name : Protocols())
                known += (known.empty() ? "" : ", ") + name;
            *fault = "unknown IR protocol \"" + std::string(protocol) + "\"; known: " + known;
        }
        return std::nullopt;
    }
    if ((scancode & ~found->mask) != 0) {
        if (fault)
            *fault = CTextFormat::Printf("scancode 0x%llx is out of range for %s: ",
                                         static_cast<unsigned long long>(scancode), found->name) +
                     DescribeRange(*Range(found->name));
        return std::nullopt;
    }
    return found->encode(scancode, fault);
}

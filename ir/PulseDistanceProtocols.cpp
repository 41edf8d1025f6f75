#include "PulseDistanceProtocols.h"

#include "IrBurstCode.h"
#include "PulseDistanceEncoder.h"

namespace {

using Timing = CPulseDistanceEncoder::Timing;
using Repeat = CPulseDistanceEncoder::Repeat;
using Segment = CPulseDistanceEncoder::Segment;

// Published timings, in microseconds.
// NEC (and Sanyo): 562.5 us units, a 16 + 8 unit lead-in, a frame every 108 ms; a held key
// sends the repeat mark, 16 units on, 4 off and a burst.
constexpr Timing NecTiming = {.carrierHz = 38000,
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
constexpr Timing SamsungTiming = {.carrierHz = 38000,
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
constexpr Timing SonyTiming = {.carrierHz = 40000,
                               .leadMark = 2400,
                               .leadSpace = 600,
                               .zeroMark = 600,
                               .zeroSpace = 600,
                               .oneMark = 1200,
                               .oneSpace = 600,
                               .framePeriod = 45000,
                               .onceFrames = 2};
// JVC: 525 us units, the lead-in only before the first frame, 45 units after each frame.
constexpr Timing JvcTiming = {.carrierHz = 38000,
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
constexpr Timing SharpTiming = {.carrierHz = 38000,
                                .zeroMark = 320,
                                .zeroSpace = 680,
                                .oneMark = 320,
                                .oneSpace = 1680,
                                .trailerMark = 320,
                                .gap = 40000};
// Kaseikyo: 432 us units, an 8 + 4 unit lead-in, 173 units after each frame.
constexpr Timing KaseikyoTiming = {.carrierHz = 37000,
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
    return PulseDistance(
        NecTiming, {{{address, 8}, {addressCheck, 8}, {command, 8}, {commandCheck, 8}}}, fault);
}

} // namespace

std::optional<CIrCode> CPulseDistanceProtocols::Nec(std::uint64_t s, std::string* fault) {
    const std::uint64_t address = Bits(s, 8, 8);
    const std::uint64_t command = Bits(s, 0, 8);
    return NecFrame(address, Inverted(address, 8), command, Inverted(command, 8), fault);
}

std::optional<CIrCode> CPulseDistanceProtocols::Necx(std::uint64_t s, std::string* fault) {
    const std::uint64_t command = Bits(s, 0, 8);
    return NecFrame(Bits(s, 16, 8), Bits(s, 8, 8), command, Inverted(command, 8), fault);
}

// The kernel's 32-bit layout keeps each 16-bit half in its numeric order, low byte sent first.
std::optional<CIrCode> CPulseDistanceProtocols::Nec32(std::uint64_t s, std::string* fault) {
    return NecFrame(Bits(s, 16, 8), Bits(s, 24, 8), Bits(s, 0, 8), Bits(s, 8, 8), fault);
}

// The kernel's NEC decoder reports a frame whose check bytes fail in the extended or the
// 32-bit layout, and keymaps of "nec" remotes list such scancodes; the size tells them apart.
std::optional<CIrCode> CPulseDistanceProtocols::NecAny(std::uint64_t s, std::string* fault) {
    if (s <= 0xffff)
        return Nec(s, fault);
    return s <= 0xffffff ? Necx(s, fault) : Nec32(s, fault);
}

std::optional<CIrCode> CPulseDistanceProtocols::Sanyo(std::uint64_t s, std::string* fault) {
    const std::uint64_t address = Bits(s, 8, 13);
    const std::uint64_t command = Bits(s, 0, 8);
    return PulseDistance(
        NecTiming,
        {{{address, 13}, {Inverted(address, 13), 13}, {command, 8}, {Inverted(command, 8), 8}}},
        fault);
}

std::optional<CIrCode> CPulseDistanceProtocols::Samsung32(std::uint64_t s, std::string* fault) {
    const std::uint64_t address = Bits(s, 8, 8);
    const std::uint64_t command = Bits(s, 0, 8);
    return PulseDistance(SamsungTiming,
                         {{{address, 8}, {address, 8}, {command, 8}, {Inverted(command, 8), 8}}},
                         fault);
}

std::optional<CIrCode> CPulseDistanceProtocols::Jvc(std::uint64_t s, std::string* fault) {
    return PulseDistance(JvcTiming, {{{Bits(s, 8, 8), 8}, {Bits(s, 0, 8), 8}}}, fault);
}

// Sony: the 7-bit function, the device (5 or 8 bits), and for 20 bits the subdevice.
std::optional<CIrCode> CPulseDistanceProtocols::Sony12(std::uint64_t s, std::string* fault) {
    return PulseDistance(SonyTiming, {{{Bits(s, 0, 7), 7}, {Bits(s, 16, 5), 5}}}, fault);
}

std::optional<CIrCode> CPulseDistanceProtocols::Sony15(std::uint64_t s, std::string* fault) {
    return PulseDistance(SonyTiming, {{{Bits(s, 0, 7), 7}, {Bits(s, 16, 8), 8}}}, fault);
}

std::optional<CIrCode> CPulseDistanceProtocols::Sony20(std::uint64_t s, std::string* fault) {
    return PulseDistance(SonyTiming,
                         {{{Bits(s, 0, 7), 7}, {Bits(s, 16, 5), 5}, {Bits(s, 8, 8), 8}}}, fault);
}

// Sharp: expansion and check bits 1 0 after the first copy, 0 1 after the inverted one.
std::optional<CIrCode> CPulseDistanceProtocols::Sharp(std::uint64_t s, std::string* fault) {
    const std::uint64_t address = Bits(s, 8, 5);
    const std::uint64_t command = Bits(s, 0, 8);
    return PulseDistance(SharpTiming,
                         {{{address, 5}, {command, 8}, {1, 1}, {0, 1}},
                          {{address, 5}, {Inverted(command, 8), 8}, {0, 1}, {1, 1}}},
                         fault);
}

// Kaseikyo: six bytes, the first sent in the scancode's highest byte.
std::optional<CIrCode> CPulseDistanceProtocols::Kaseikyo(std::uint64_t s, std::string* fault) {
    Segment bytes;
    for (int shift = 40; shift >= 0; shift -= 8)
        bytes.push_back({Bits(s, shift, 8), 8});
    return PulseDistance(KaseikyoTiming, {bytes}, fault);
}

// Panasonic's maker code 0x2002 goes out low byte first; the last byte checks the other three.
std::optional<CIrCode> CPulseDistanceProtocols::Panasonic(std::uint64_t s, std::string* fault) {
    const std::uint64_t check = Bits(s, 16, 8) ^ Bits(s, 8, 8) ^ Bits(s, 0, 8);
    return Kaseikyo(std::uint64_t{0x0220} << 32 | s << 8 | check, fault);
}

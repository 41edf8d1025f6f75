/*
 * Builds infrared codes from scancodes. RC5, RC5x and RC6 mode 0 split the scancode into fields
 * for the generator's GenerateRc56. Streamzap builds its half-bit frame directly, and RC6 mode 6A
 * and RC-MM pass the scancode to the generator's word builders. Every path ends in
 * CIrCode::FromWords, which receives the fault pointer and gives the code or nothing.
 */
#include "GeneratorProtocols.h"

#include "HalfBitSequence.h"
#include "IrCodeGenerator.h"
#include "IrTiming.h"

namespace {

using Mode = CIrCodeGenerator::Mode;

// With scancode 0x0A05, shift 8 and mask 0x1f, the field is 0x0A, which is 10.
int Field(std::uint64_t scancode, int shift, std::uint64_t mask) {
    return static_cast<int>((scancode >> shift) & mask);
}

std::optional<CIrCode> Generated(Mode mode, const CIrCodeGenerator::Rc56Values& values,
                                 std::string* fault) {
    return CIrCode::FromWords(CIrCodeGenerator::GenerateRc56(mode, values).words, fault);
}

} // namespace

std::optional<CIrCode> CGeneratorProtocols::Rc5(std::uint64_t s, std::string* fault) {
    return Generated(Mode::Rc5, {0, Field(s, 8, 0x1f), Field(s, 0, 0x7f), 0}, fault);
}

std::optional<CIrCode> CGeneratorProtocols::Rc5x(std::uint64_t s, std::string* fault) {
    return Generated(Mode::Rc5x, {0, Field(s, 16, 0x1f), Field(s, 8, 0x7f), Field(s, 0, 0x3f)},
                     fault);
}

std::optional<CIrCode> CGeneratorProtocols::Rc6Mode0(std::uint64_t s, std::string* fault) {
    return Generated(Mode::Rc6Mode0, {0, Field(s, 8, 0xff), Field(s, 0, 0xff), 0}, fault);
}

// Streamzap's receiver takes RC5 with the second start bit as a thirteenth data bit: the start
// bit, bit 13, the toggle (0), then bits 0-11.
std::optional<CIrCode> CGeneratorProtocols::Rc5Streamzap(std::uint64_t s, std::string* fault) {
    // The frame starts with the space half of its first bit.
    CHalfBitSequence frame(CHalfBitSequence::Phase::SpaceFirst);
    frame.AddBit(true);
    frame.AddBit(Field(s, 13, 1) != 0);
    frame.AddBit(false);
    // The low twelve bits are added as one twelve-bit group.
    frame.AddBits(static_cast<unsigned>(Field(s, 0, 0xfff)), 12);
    return CIrCode::FromWords(CIrCodeGenerator::RepeatedFrameWords(frame.ToDurations(
                                  CIrTiming::Rc5HalfBitPeriods, CIrTiming::Rc5FramePeriods)),
                              fault);
}

std::optional<CIrCode> CGeneratorProtocols::Rc6Mode6AFrame(std::uint64_t s, int bits,
                                                           std::string* fault) {
    // The cast keeps only the low 32 bits of the scancode.
    return CIrCode::FromWords(CIrCodeGenerator::Rc6Mode6AWords(static_cast<std::uint32_t>(s), bits),
                              fault);
}

std::optional<CIrCode> CGeneratorProtocols::RcmmFrame(std::uint64_t s, int bits,
                                                      std::string* fault) {
    return CIrCode::FromWords(CIrCodeGenerator::RcmmWords(static_cast<std::uint32_t>(s), bits),
                              fault);
}

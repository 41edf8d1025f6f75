/*
 * Maps a protocol name and a scancode to an IR code. The table pairs each name with the mask of
 * bits a scancode may set, a layout text and an encoder function. Find matches names ignoring
 * case, '-' and '_'. Encode refuses unknown names and scancodes with bits outside the mask, then
 * calls the entry's encoder with the caller's fault pointer. Range and DescribeRange expose the
 * mask and layout for messages.
 */
#include "IrEncoder.h"

#include "GeneratorProtocols.h"
#include "PulseDistanceProtocols.h"
#include "TextFormat.h"

#include <algorithm>

namespace {

using Pulse = CPulseDistanceProtocols;
using Generator = CGeneratorProtocols;

struct Protocol {
    const char* name;
    // The bits a scancode may set; any other set bit is refused before the encoder runs.
    std::uint64_t mask;
    const char* layout;
    std::optional<CIrCode> (*encode)(std::uint64_t scancode, std::string* fault);
};

// The scancode layouts are the Linux remote-controller core's.
constexpr Protocol Protocols[] = {
    {"nec", 0xffffffff,
     "address 0-255 in bits 8-15, command 0-255 in bits 0-7; above 0xffff as necx, above "
     "0xffffff as nec32",
     Pulse::NecAny},
    {"necx", 0xffffff,
     "address 0-65535 in bits 8-23 (bits 16-23 sent first), command 0-255 in bits 0-7",
     Pulse::Necx},
    {"nec32", 0xffffffff,
     "address in bits 16-31 and command in bits 0-15, each sent low byte first", Pulse::Nec32},
    {"rc-5", 0x1f7f, "system 0-31 in bits 8-12, command 0-127 in bits 0-6", Generator::Rc5},
    {"rc-5x-20", 0x1f7f3f,
     "system 0-31 in bits 16-20, command 0-127 in bits 8-14, data 0-63 in bits 0-5",
     Generator::Rc5x},
    {"rc-5-sz", 0x2fff, "bit 13 the second start bit, bits 0-11 as sent (bit 12, the toggle, 0)",
     Generator::Rc5Streamzap},
    {"rc-6-0", 0xffff, "system 0-255 in bits 8-15, command 0-255 in bits 0-7", Generator::Rc6Mode0},
    {"rc-6-6a-20", 0xfffff, "the 20 bits sent after the header", Generator::Rc6Mode6A<20>},
    {"rc-6-6a-24", 0xffffff, "the 24 bits sent after the header", Generator::Rc6Mode6A<24>},
    {"rc-6-6a-32", 0xffffffff, "the 32 bits sent after the header", Generator::Rc6Mode6A<32>},
    // Bit 15 is the toggle; keymaps of receivers that report it raw list codes with it set.
    {"rc-6-mce", 0xffffffff, "the 32 bits sent after the header, bit 15 the toggle",
     Generator::Rc6Mode6A<32>},
    {"sony-12", 0x1f007f, "device 0-31 in bits 16-20, function 0-127 in bits 0-6", Pulse::Sony12},
    {"sony-15", 0xff007f, "device 0-255 in bits 16-23, function 0-127 in bits 0-6", Pulse::Sony15},
    {"sony-20", 0x1fff7f,
     "device 0-31 in bits 16-20, subdevice 0-255 in bits 8-15, function 0-127 in bits 0-6",
     Pulse::Sony20},
    {"jvc", 0xffff, "address 0-255 in bits 8-15, command 0-255 in bits 0-7", Pulse::Jvc},
    {"sanyo", 0x1fffff, "address 0-8191 in bits 8-20, command 0-255 in bits 0-7", Pulse::Sanyo},
    {"sharp", 0x1fff, "address 0-31 in bits 8-12, command 0-255 in bits 0-7", Pulse::Sharp},
    {"rc-mm-12", 0xfff, "the 12 bits sent, in 2-bit symbols from the highest", Generator::Rcmm<12>},
    {"rc-mm-24", 0xffffff, "the 24 bits sent, in 2-bit symbols from the highest",
     Generator::Rcmm<24>},
    {"rc-mm-32", 0xffffffff, "the 32 bits sent, in 2-bit symbols from the highest",
     Generator::Rcmm<32>},
    {"samsung32", 0xffff, "address 0-255 in bits 8-15 (sent twice), command 0-255 in bits 0-7",
     Pulse::Samsung32},
    {"kaseikyo", 0xffffffffffff, "the 6 bytes sent, the first in bits 40-47", Pulse::Kaseikyo},
    {"panasonic", 0xffffff,
     "device 0-255 in bits 16-23, subdevice 0-255 in bits 8-15, function 0-255 in bits 0-7",
     Pulse::Panasonic},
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
    // A name made only of '-' and '_' normalises to empty and is refused.
    return key.empty() || found == std::end(Protocols) ? nullptr : found;
}

int HexDigits(std::uint64_t value) {
    // At least one digit: 0xfff gives 3 and 0xffffffffffff gives 12.
    int digits = 1;
    while (value >>= 4)
        ++digits;
    return digits;
}

} // namespace

std::vector<std::string> CIrEncoder::Protocols() {
    std::vector<std::string> names;
    // ::Protocols names the table, since Protocols alone here means this member function.
    for (const Protocol& protocol : ::Protocols)
        names.emplace_back(protocol.name);
    return names;
}

std::optional<CIrEncoder::ScancodeRange> CIrEncoder::Range(std::string_view protocol) {
    const Protocol* found = Find(protocol);
    if (!found)
        return std::nullopt;
    // Answers the table's own spelling of the name, not the caller's.
    return ScancodeRange{found->name, found->mask, found->layout};
}

std::string CIrEncoder::DescribeRange(const ScancodeRange& range) {
    const int digits = HexDigits(range.mask);
    // Both bounds are padded to the width of the mask: mask 0x1f7f gives "0x0000-0x1f7f (layout)".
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
    // Only the bits are checked, not the field ranges. For example, the rc-5 mask 0x1f7f refuses
    // 0x80.
    if ((scancode & ~found->mask) != 0) {
        if (fault)
            *fault = CTextFormat::Printf("scancode 0x%llx is out of range for %s: ",
                                         static_cast<unsigned long long>(scancode), found->name) +
                     DescribeRange(*Range(found->name));
        return std::nullopt;
    }
    // The encoder receives the same fault pointer and reports its own refusals through it.
    return found->encode(scancode, fault);
}

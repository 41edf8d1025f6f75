#pragma once

#include "IrCode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Turns a protocol name and a scancode into an IR code, with the scancode laid out as the
// Linux remote-controller core lays it out (NEC 0xAACC is address AA, command CC).
//
// Names are matched without regard to case, '-' and '_', so the kernel's protocol names
// ("rc-5x-20", "nec-x"), the variants of its keymaps ("rc5x_20", "necx") and the names below
// all select the same protocol. Protocols() gives the canonical names.
//
// RC5, RC5x and RC6 mode 0 give the remote's predefined forms; RC6 mode 6A, RC-MM and
// Streamzap's RC5 raw timing at carrier word 0x0073, built as the code generator builds its
// frames (the generator's fields and the scancode of one code give one text). Every other
// protocol gives raw modulated timing at its own carrier: what a key press sends once, then
// what repeats while the key is held.
class CIrEncoder {
public:
    // The scancodes a protocol accepts: exactly those with no bit outside mask.
    struct ScancodeRange {
        std::string protocol; // the canonical name
        std::uint64_t mask = 0;
        std::string layout; // the fields and their bits, e.g. "address 0-255 in bits 8-15, ..."
    };

    // The code, or nothing with the reason in fault (an unknown protocol lists the known ones;
    // a scancode out of range gives the allowed range).
    static std::optional<CIrCode> Encode(std::string_view protocol, std::uint64_t scancode,
                                         std::string* fault = nullptr);
    // The canonical names of the protocols Encode accepts, in a fixed order.
    static std::vector<std::string> Protocols();
    // The scancode range of a protocol, or nothing when the name is unknown.
    static std::optional<ScancodeRange> Range(std::string_view protocol);
    // The range as text for messages: "0x0000-0x1f7f (system 0-31 in bits 8-12, ...)".
    static std::string DescribeRange(const ScancodeRange& range);
};

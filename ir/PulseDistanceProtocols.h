#pragma once

#include "IrCode.h"

#include <cstdint>
#include <optional>
#include <string>

// The codes of the protocols that send their bits in the lengths of bursts and pauses, from
// scancodes laid out as the Linux remote-controller core lays them out (CIrEncoder checks the
// range first; bits outside a layout are ignored here). Each protocol is a row of published
// timings and the order of its fields; CPulseDistanceEncoder builds the frames.
class CPulseDistanceProtocols {
public:
    using Result = std::optional<CIrCode>;

    // 0xAACC: address and command, each followed by its inverse.
    static Result Nec(std::uint64_t scancode, std::string* fault);
    // 0xAAaaCC: two address bytes, bits 16-23 sent first; the command and its inverse.
    static Result Necx(std::uint64_t scancode, std::string* fault);
    // 0xaaAAccCC: AA, aa, CC, cc sent in that order.
    static Result Nec32(std::uint64_t scancode, std::string* fault);
    // Nec up to 0xffff, Necx up to 0xffffff, Nec32 above.
    static Result NecAny(std::uint64_t scancode, std::string* fault);
    // A 13-bit address in bits 8-20 and the command, each followed by its inverse.
    static Result Sanyo(std::uint64_t scancode, std::string* fault);
    // 0xAACC: the address twice, the command and its inverse.
    static Result Samsung32(std::uint64_t scancode, std::string* fault);
    // 0xAACC.
    static Result Jvc(std::uint64_t scancode, std::string* fault);
    // Device in bits 16-20 (16-23 for 15 bits), subdevice in bits 8-15 (20 bits), function
    // in bits 0-6.
    static Result Sony12(std::uint64_t scancode, std::string* fault);
    static Result Sony15(std::uint64_t scancode, std::string* fault);
    static Result Sony20(std::uint64_t scancode, std::string* fault);
    // A 5-bit address in bits 8-12, the command in bits 0-7.
    static Result Sharp(std::uint64_t scancode, std::string* fault);
    // The six bytes sent, the first in bits 40-47.
    static Result Kaseikyo(std::uint64_t scancode, std::string* fault);
    // 0xDDSSFF: device, subdevice, function after Panasonic's maker code, then the check byte.
    static Result Panasonic(std::uint64_t scancode, std::string* fault);
};

#pragma once

#include "IrCode.h"

#include <cstdint>
#include <optional>
#include <string>

// The codes of the protocols the code generator builds (RC5, RC5x, RC6, RC-MM) and of
// Streamzap's RC5, from scancodes laid out as the Linux remote-controller core lays them out
// (CIrEncoder checks the range first). They are the generator's own frames, so a scancode and
// the generator's fields of the same code give the same text.
class CGeneratorProtocols {
public:
    using Result = std::optional<CIrCode>;

    // System in bits 8-12, command 0-127 in bits 0-6: the RC5 form.
    static Result Rc5(std::uint64_t scancode, std::string* fault);
    // System in bits 16-20, command in bits 8-14, data in bits 0-5: the RC5x form.
    static Result Rc5x(std::uint64_t scancode, std::string* fault);
    // Bit 13 the second start bit, bits 0-11 after the toggle: raw code in RC5's timing.
    static Result Rc5Streamzap(std::uint64_t scancode, std::string* fault);
    // System in bits 8-15, command in bits 0-7: the RC6 mode 0 form.
    static Result Rc6Mode0(std::uint64_t scancode, std::string* fault);
    // The lowest PayloadBits bits after the RC6 mode 6A header.
    template <int PayloadBits> static Result Rc6Mode6A(std::uint64_t scancode, std::string* fault) {
        return Rc6Mode6AFrame(scancode, PayloadBits, fault);
    }
    // The lowest PayloadBits bits in RC-MM's 2-bit symbols.
    template <int PayloadBits> static Result Rcmm(std::uint64_t scancode, std::string* fault) {
        return RcmmFrame(scancode, PayloadBits, fault);
    }

private:
    static Result Rc6Mode6AFrame(std::uint64_t scancode, int bits, std::string* fault);
    static Result RcmmFrame(std::uint64_t scancode, int bits, std::string* fault);
};

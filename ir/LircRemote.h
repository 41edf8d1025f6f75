#pragma once

#include "IrBurstCode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One remote of a LIRC remote definition file ("begin remote" ... "end remote") and the bursts
// of its codes. Durations are in microseconds.
//
// Decoded codes are sent as LIRC sends them: header pulse and space, lead pulse (plead), the
// pre_data bits with the optional "pre" pair, the code's bits, the optional "post" pair with
// the post_data bits, the trail pulse (ptrail), the foot (space then pulse), then the gap; with
// CONST_LENGTH the gap is the length of the whole frame. Bits go most significant first
// (REVERSE: least significant first).
//   SPACE_ENC (the default): a bit is the pulse and space of "one" or "zero" (SPACE_FIRST: the
//     space first).
//   RC5 / SHIFT_ENC, RC6 (bi-phase): a 1 is the space then the pulse of "one", a 0 the pulse
//     then the space of "zero"; RC6 sends the bits that rc6_mask (else toggle_bit_mask, else
//     the bit that toggle_bit or repeat_bit counts from the most significant, from 1) marks
//     at double length. Adjacent pulses or spaces join.
// A remote with a repeat code ("repeat" pulse and space) sends the whole frame once and then
// the repeat frame (header only with REPEAT_HEADER, plead, the repeat pair, ptrail, then
// repeat_gap or gap); other remotes send the whole frame while the key is held.
// Raw codes are the durations as listed (pulse first) followed by the gap.
class CLircRemote {
public:
    struct Pair {
        std::uint32_t pulse = 0;
        std::uint32_t space = 0;
        bool IsSet() const { return pulse != 0 || space != 0; }
    };

    // Sets one parameter from its name and values; false with a fault when a value is bad.
    // Names without a meaning for sending (eps, aeps, min_repeat, ...) are accepted and kept
    // out of the way.
    bool SetParameter(std::string_view key, const std::vector<std::string_view>& values,
                      std::string& fault);

    const std::string& GetName() const { return m_name; }

    // The code of the values of one "begin codes" entry (several values follow each other).
    CIrBurstCode::Result Encode(const std::vector<std::uint64_t>& values) const;
    // The code of a raw_codes entry.
    CIrBurstCode::Result EncodeRaw(std::vector<std::uint32_t> durations) const;

private:
    enum Flag : std::uint32_t {
        SpaceEnc = 1u << 0,
        Biphase = 1u << 1, // RC5, SHIFT_ENC
        Rc6 = 1u << 2,
        SpaceFirst = 1u << 3,
        Reverse = 1u << 4,
        ConstLength = 1u << 5,
        RepeatHeader = 1u << 6,
        Unsendable = 1u << 7, // an encoding without a rule here
    };

    bool SetFlags(const std::vector<std::string_view>& values, std::string& fault);
    bool SetPair(Pair& pair, const std::vector<std::string_view>& values, std::string& fault);
    std::string CannotEncode() const;
    std::uint32_t GapAfter(std::uint64_t frameUs, std::uint32_t gap) const;
    std::vector<std::uint32_t> Frame(std::uint64_t value) const;
    std::vector<std::uint32_t> RepeatFrame() const;
    std::uint64_t DoubledBits() const;

    std::string m_name;
    std::uint32_t m_flags = 0;
    std::string m_unsendableFlag;
    int m_bits = 0;
    int m_preDataBits = 0;
    int m_postDataBits = 0;
    int m_toggleBit = 0;
    std::uint64_t m_preData = 0;
    std::uint64_t m_postData = 0;
    std::uint64_t m_rc6Mask = 0;
    std::uint64_t m_toggleBitMask = 0;
    Pair m_header, m_one, m_zero, m_pre, m_post, m_foot, m_repeat;
    std::uint32_t m_plead = 0;
    std::uint32_t m_ptrail = 0;
    std::uint32_t m_gap = 0;
    std::uint32_t m_repeatGap = 0;
    std::uint32_t m_frequency = 38000;
};

/*
 * Turns the parameters of one LIRC remote into IR bursts. SetParameter fills fields through tables
 * of member pointers, one call per parameter line the reader hands over. Encode checks
 * CannotEncode and the bit timings, then builds each value's frame with Frame: header, plead,
 * pre_data, pre, bits, post, post_data, ptrail, foot and gap. It adds RepeatFrame as the repeat
 * part when a repeat pair is set. Both frames go through PulseTrain, which drops zero durations
 * and merges neighbours of one kind. EncodeRaw keeps a raw code's durations and only adds the gap.
 * The carrier is always the "frequency" value as set.
 */
#include "LircRemote.h"

#include "IrTextLines.h"
#include "TextFormat.h"

#include <algorithm>
#include <numeric>

namespace {

// Durations at most this long (10 s): longer ones are errors in the file, not pauses.
constexpr std::uint64_t MaxDurationUs = 10000000;
// Caps each bit count and the sum of pre_data_bits, bits and post_data_bits.
constexpr int MaxCodeBits = 64;

// Alternating pulse and space durations, opening with a pulse: a space before the first pulse
// sends nothing, and a pulse or space after one of its kind lengthens it.
class PulseTrain {
public:
    void Pulse(std::uint64_t us) { Add(true, us); }
    void Space(std::uint64_t us) { Add(false, us); }
    std::uint64_t Length() const { return m_length; }
    std::vector<std::uint32_t> Take() { return std::move(m_durations); }

private:
    // For example, Pulse(9000), Space(4500), Space(500) gives {9000, 5000}. Zero durations and a
    // leading space add nothing, not even to the length.
    void Add(bool pulse, std::uint64_t us) {
        if (us == 0 || (m_durations.empty() && !pulse))
            return;
        m_length += us;
        // The list opens with a pulse and alternates, so an odd size means the last entry is a
        // pulse.
        const bool lastIsPulse = m_durations.size() % 2 == 1;
        if (!m_durations.empty() && lastIsPulse == pulse)
            m_durations.back() = static_cast<std::uint32_t>(m_durations.back() + us);
        else
            m_durations.push_back(static_cast<std::uint32_t>(us));
    }

    std::vector<std::uint32_t> m_durations;
    std::uint64_t m_length = 0;
};

struct FlagName {
    const char* name;
    std::uint32_t flag;
};

// For example, 0b0011 over 4 bits gives 0b1100; bits above `bits` are dropped.
std::uint64_t Reversed(std::uint64_t value, int bits) {
    std::uint64_t reversed = 0;
    for (int i = 0; i < bits; ++i)
        reversed |= ((value >> i) & 1u) << (bits - 1 - i);
    return reversed;
}

} // namespace

// Exactly two numbers are needed; fewer or more are refused.
bool CLircRemote::SetPair(Pair& pair, const std::vector<std::string_view>& values,
                          std::string& fault) {
    if (values.size() != 2) {
        fault = "a pulse and a space are needed";
        return false;
    }
    const auto pulse = CIrTextLines::ParseNumber(values[0]);
    const auto space = CIrTextLines::ParseNumber(values[1]);
    if (!pulse || !space || *pulse > MaxDurationUs || *space > MaxDurationUs) {
        fault = "durations are whole microseconds up to 10 s";
        return false;
    }
    pair = {static_cast<std::uint32_t>(*pulse), static_cast<std::uint32_t>(*space)};
    return true;
}

bool CLircRemote::SetFlags(const std::vector<std::string_view>& values, std::string& fault) {
    // Several names share a flag: RC5 and SHIFT_ENC both set Biphase, RC6 adds Rc6 to it, and the
    // three names mapped to 0 are accepted without effect.
    static const FlagName Known[] = {
        {"SPACE_ENC", SpaceEnc},
        {"RC5", Biphase},
        {"SHIFT_ENC", Biphase},
        {"RC6", Biphase | Rc6},
        {"SPACE_FIRST", SpaceFirst},
        {"REVERSE", Reverse},
        {"CONST_LENGTH", ConstLength},
        {"REPEAT_HEADER", RepeatHeader},
        {"NO_HEAD_REP", 0},
        {"NO_FOOT_REP", 0},
        {"RAW_CODES", 0},
    };
    // The words are joined without a separator, so "RC5 | CONST_LENGTH" and "RC5|CONST_LENGTH"
    // split alike.
    std::string all;
    for (std::string_view value : values)
        all += std::string(value);
    std::size_t start = 0;
    // The `<=` lets the name after the last '|' be read; `start` then passes `size()` and ends the
    // loop. An empty name from "||" or a trailing '|' is skipped.
    while (start <= all.size()) {
        std::size_t end = all.find('|', start);
        if (end == std::string::npos)
            end = all.size();
        const std::string name = all.substr(start, end - start);
        start = end + 1;
        if (name.empty())
            continue;
        bool known = false;
        for (const FlagName& flag : Known)
            if (name == flag.name) {
                m_flags |= flag.flag;
                known = true;
            }
        // Only the first unknown name is kept for the message.
        if (!known && m_unsendableFlag.empty()) {
            m_flags |= Unsendable;
            m_unsendableFlag = name;
        }
    }
    // Flags never fail here; an unknown one surfaces later through CannotEncode.
    fault.clear();
    return true;
}

bool CLircRemote::SetParameter(std::string_view key, const std::vector<std::string_view>& values,
                               std::string& fault) {
    struct Duration {
        const char* key;
        std::uint32_t CLircRemote::*member;
    };
    struct PairField {
        const char* key;
        Pair CLircRemote::*member;
    };
    struct BitCount {
        const char* key;
        int CLircRemote::*member;
    };
    struct Word {
        const char* key;
        std::uint64_t CLircRemote::*member;
    };
    static const Duration Durations[] = {{"plead", &CLircRemote::m_plead},
                                         {"ptrail", &CLircRemote::m_ptrail},
                                         {"gap", &CLircRemote::m_gap},
                                         {"repeat_gap", &CLircRemote::m_repeatGap},
                                         {"frequency", &CLircRemote::m_frequency}};
    static const PairField Pairs[] = {
        {"header", &CLircRemote::m_header}, {"one", &CLircRemote::m_one},
        {"zero", &CLircRemote::m_zero},     {"pre", &CLircRemote::m_pre},
        {"post", &CLircRemote::m_post},     {"foot", &CLircRemote::m_foot},
        {"repeat", &CLircRemote::m_repeat}};
    static const BitCount Counts[] = {{"bits", &CLircRemote::m_bits},
                                      {"pre_data_bits", &CLircRemote::m_preDataBits},
                                      {"post_data_bits", &CLircRemote::m_postDataBits},
                                      {"toggle_bit", &CLircRemote::m_toggleBit},
                                      {"repeat_bit", &CLircRemote::m_toggleBit}};
    static const Word Words[] = {{"pre_data", &CLircRemote::m_preData},
                                 {"post_data", &CLircRemote::m_postData},
                                 {"rc6_mask", &CLircRemote::m_rc6Mask},
                                 {"toggle_bit_mask", &CLircRemote::m_toggleBitMask}};
    // "name" with no value leaves the name empty, so the reader uses its unnamed name.
    if (key == "name") {
        m_name = values.empty() ? std::string() : std::string(values[0]);
        return true;
    }
    if (key == "flags")
        return SetFlags(values, fault);
    // A pair parses its own two values; the kinds below read only the first value.
    for (const PairField& field : Pairs)
        if (key == field.key)
            return SetPair(this->*field.member, values, fault);
    // A single number; "gap" may carry a second one, which sending does not use.
    const std::optional<std::uint64_t> number =
        values.empty() ? std::nullopt : CIrTextLines::ParseNumber(values[0]);
    for (const Duration& field : Durations)
        if (key == field.key) {
            if (!number || *number > MaxDurationUs) {
                fault = "a whole number up to 10,000,000 is needed";
                return false;
            }
            this->*field.member = static_cast<std::uint32_t>(*number);
            return true;
        }
    for (const BitCount& field : Counts)
        if (key == field.key) {
            // Each count may be up to 64; their sum is checked by CannotEncode.
            if (!number || *number > MaxCodeBits) {
                fault = "a number of bits from 0 to 64 is needed";
                return false;
            }
            this->*field.member = static_cast<int>(*number);
            return true;
        }
    for (const Word& field : Words)
        if (key == field.key) {
            if (!number) {
                fault = "a whole number of at most 64 bits is needed";
                return false;
            }
            this->*field.member = *number;
            return true;
        }
    // Unknown keys are accepted and ignored, so they never stop the reader.
    return true;
}

std::string CLircRemote::CannotEncode() const {
    // The unsendable flag is tested first, then the bit total; 32 + 32 + 8 bits come to 72 and are
    // refused.
    if (m_flags & Unsendable)
        return "the encoding " + m_unsendableFlag + " has no rule for sending here";
    if (m_preDataBits + m_bits + m_postDataBits > MaxCodeBits)
        return "pre_data_bits, bits and post_data_bits add up to more than 64";
    if (m_preDataBits + m_bits + m_postDataBits == 0)
        return "the remote gives no bits";
    return {};
}

// Under CONST_LENGTH, gap is the whole frame's period. With gap 108000 and a 67500 µs frame, 40500
// is sent; a frame as long as the gap gets the gap unchanged.
std::uint32_t CLircRemote::GapAfter(std::uint64_t frameUs, std::uint32_t gap) const {
    if ((m_flags & ConstLength) && gap > frameUs)
        return static_cast<std::uint32_t>(gap - frameUs);
    return gap;
}

std::vector<std::uint32_t> CLircRemote::Frame(std::uint64_t value) const {
    PulseTrain train;
    const bool biphase = (m_flags & Biphase) != 0;
    const std::uint64_t doubled = DoubledBits();
    // Sends count bits of part; bit i of the part is bit offset + i of the whole code.
    const auto sendBits = [&](std::uint64_t part, int count, int offset) {
        if (m_flags & Reverse)
            part = Reversed(part, count);
        // Bits are sent most significant first, after the optional reversal.
        for (int i = count - 1; i >= 0; --i) {
            const bool one = ((part >> i) & 1u) != 0;
            const Pair& timing = one ? m_one : m_zero;
            // Under Rc6, a bit set in the DoubledBits mask is sent at twice its pulse and space.
            const std::uint64_t scale =
                (m_flags & Rc6) && ((doubled >> (offset + i)) & 1u) != 0 ? 2 : 1;
            // In biphase, a one sends its space first and a zero its pulse first; otherwise
            // SPACE_FIRST decides for every bit.
            const bool spaceFirst = biphase ? one : (m_flags & SpaceFirst) != 0;
            if (spaceFirst) {
                train.Space(scale * timing.space);
                train.Pulse(scale * timing.pulse);
            } else {
                train.Pulse(scale * timing.pulse);
                train.Space(scale * timing.space);
            }
        }
    };
    // Unset parts are 0 and PulseTrain drops them, so one sequence serves every remote.
    train.Pulse(m_header.pulse);
    train.Space(m_header.space);
    train.Pulse(m_plead);
    // pre_data takes the highest positions, starting at `m_bits + m_postDataBits`.
    sendBits(m_preData, m_preDataBits, m_bits + m_postDataBits);
    train.Pulse(m_pre.pulse);
    train.Space(m_pre.space);
    sendBits(value, m_bits, m_postDataBits);
    train.Pulse(m_post.pulse);
    train.Space(m_post.space);
    sendBits(m_postData, m_postDataBits, 0);
    train.Pulse(m_ptrail);
    train.Space(m_foot.space);
    train.Pulse(m_foot.pulse);
    // The length so far covers the whole frame, so GapAfter can shorten the gap under
    // CONST_LENGTH.
    train.Space(GapAfter(train.Length(), m_gap));
    return train.Take();
}

// rc6_mask comes first, then toggle_bit_mask, then toggle_bit counted from the first bit sent.
// With 21 bits and toggle_bit 5, the mask is 1 << 16.
std::uint64_t CLircRemote::DoubledBits() const {
    if (m_rc6Mask != 0)
        return m_rc6Mask;
    if (m_toggleBitMask != 0)
        return m_toggleBitMask;
    const int total = m_preDataBits + m_bits + m_postDataBits;
    if (m_toggleBit > 0 && m_toggleBit <= total)
        return std::uint64_t{1} << (total - m_toggleBit);
    return 0;
}

// The header is sent only with REPEAT_HEADER; the gap is repeat_gap when that is nonzero, else
// gap.
std::vector<std::uint32_t> CLircRemote::RepeatFrame() const {
    PulseTrain train;
    if (m_flags & RepeatHeader) {
        train.Pulse(m_header.pulse);
        train.Space(m_header.space);
    }
    train.Pulse(m_plead);
    // `m_plead` and `m_repeat.pulse` are both pulses, so PulseTrain merges them into one.
    train.Pulse(m_repeat.pulse);
    train.Space(m_repeat.space);
    train.Pulse(m_ptrail);
    train.Space(GapAfter(train.Length(), m_repeatGap != 0 ? m_repeatGap : m_gap));
    return train.Take();
}

CIrBurstCode::Result CLircRemote::Encode(const std::vector<std::uint64_t>& values) const {
    CIrBurstCode::Result refused;
    refused.fault = CannotEncode();
    refused.kind = CIrFileCodes::Refusal::Unsupported;
    if (!refused.fault.empty())
        return refused;
    if (!m_one.IsSet() || !m_zero.IsSet()) {
        refused.kind = CIrFileCodes::Refusal::NoTimings;
        refused.fault = "no bit timings (one and zero are 0, as in a receiver-only definition)";
        return refused;
    }
    std::vector<std::uint32_t> frames;
    // One frame per value, joined in order.
    for (std::uint64_t value : values) {
        const std::vector<std::uint32_t> frame = Frame(value);
        frames.insert(frames.end(), frame.begin(), frame.end());
        // A frame that ends on a pulse gets ClosingPauseUs, so pulses and spaces keep alternating
        // across the joined frames.
        if (frames.size() % 2 != 0)
            frames.push_back(CIrBurstCode::ClosingPauseUs);
    }
    // With a repeat pair, the frames take the first place and RepeatFrame the second. Otherwise
    // the frames take the second place, the one PulseDistance fills with bursts.repeat.
    if (m_repeat.IsSet())
        return CIrBurstCode::FromMicroseconds(m_frequency, std::move(frames), RepeatFrame());
    return CIrBurstCode::FromMicroseconds(m_frequency, {}, std::move(frames));
}

CIrBurstCode::Result CLircRemote::EncodeRaw(std::vector<std::uint32_t> durations) const {
    // The total length serves both the empty check and GapAfter.
    const std::uint64_t length =
        std::accumulate(durations.begin(), durations.end(), std::uint64_t{0});
    if (length == 0) {
        CIrBurstCode::Result refused;
        refused.kind = CIrFileCodes::Refusal::NoTimings;
        refused.fault = "no burst durations";
        return refused;
    }
    // Raw codes list a pulse first and normally end on a pulse; the gap follows.
    const std::uint32_t gap = GapAfter(length, m_gap);
    // A list ending on a space widens that space to at least the gap: gap 40000 and a last space
    // of 30000 give 40000. A list ending on a pulse gets the gap appended when it is nonzero.
    if (durations.size() % 2 == 0)
        durations.back() = std::max(durations.back(), gap);
    else if (gap != 0)
        durations.push_back(gap);
    return CIrBurstCode::FromMicroseconds(m_frequency, {}, std::move(durations));
}

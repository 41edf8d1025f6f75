/*
 * Reads a keymap of TOML `[[protocols]]` tables into CIrFileCodes. Read first limits the text's
 * size and walks its lines, so a bad line is refused before `toml::parse` runs. It then hands each
 * table to ReadProtocol. Each scancode goes one of two ways: AddEncoded with an encoder name
 * chosen by ProtocolName, or, for `pulse_distance`, encoding here by PulseDistance with the bursts
 * passed to AddResult. Raw entries go through ReadRaw. `codes` is the only shared state; a false
 * from any step stops the whole file, and a keymap that leaves neither codes nor problems gets one
 * closing failure.
 */
#include "KeymapReader.h"

#include "IrBurstCode.h"
#include "IrFileCodes.h"
#include "IrTextLines.h"
#include "PulseDistanceEncoder.h"
#include "TextFormat.h"

#include <algorithm>
#include <cstdlib>
#include <toml++/toml.h>

namespace {

// toml++ source lines count from 1, the same numbering the other failures here pass to
// CIrFileCodes.
int LineOf(const toml::node& node) {
    return static_cast<int>(node.source().begin.line);
}

// The encoder's name for a protocol and its variant; without a variant the scancode's width
// chooses. (The encoder's "nec" itself takes 24- and 32-bit scancodes as the extended and full
// layouts, as the kernel's NEC decoder reports them whatever variant a keymap names.)
std::string ProtocolName(const std::string& protocol, const std::string& variant,
                         std::uint64_t scancode) {
    // An explicit variant is returned as written, even when the scancode is wider than that
    // variant carries.
    if (!variant.empty())
        return variant;
    // For example, 0x1abc gives "rc-5" and 0x2000 gives "rc-5x-20".
    if (protocol == "rc5")
        return scancode <= 0x1fff ? "rc-5" : "rc-5x-20";
    if (protocol == "rc6") {
        // The MCE test looks at bits 16 to 31 and runs before the width tests, so 0x800f0410 gives
        // "rc-6-mce" although it is wider than 24 bits.
        if ((scancode & 0xffff0000) == 0x800f0000)
            return "rc-6-mce";
        // For example, 0x1234 gives "rc-6-0", 0x12345 gives "rc-6-6a-20" and 0x1234567 gives
        // "rc-6-6a-32".
        return scancode <= 0xffff     ? "rc-6-0"
               : scancode <= 0xfffff  ? "rc-6-6a-20"
               : scancode <= 0xffffff ? "rc-6-6a-24"
                                      : "rc-6-6a-32";
    }
    // 0x10005 fits in 21 bits with bits 8 to 15 clear, so it gives "sony-12". 0x100105 has bit 8
    // set, so it gives "sony-20".
    if (protocol == "sony")
        return scancode <= 0x1fffff && (scancode & 0xff00) == 0 ? "sony-12" : "sony-20";
    // Any other protocol name, known to the encoders or not, reaches AddEncoded unchanged.
    return protocol;
}

// The timings of a "pulse_distance" table, in microseconds: every bit the same burst, a 1 and
// a 0 told apart by the space after it.
struct PulseDistance {
    CPulseDistanceEncoder::Timing timing;
    int bits = 0;
    bool reverse = false; // least significant bit first

    // A missing or non-integer key reads as 0, and every value is held to 0..10,000,000 before it
    // is narrowed.
    static PulseDistance From(const toml::table& table) {
        const auto number = [&](const char* key) {
            const std::int64_t value = table[key].value_or(std::int64_t{0});
            // Clamping before the cast keeps a negative TOML integer from wrapping to a huge
            // unsigned duration.
            return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, 10000000));
        };
        PulseDistance keymap;
        // The keymap gives no carrier.
        keymap.timing.carrierHz = 38000;
        keymap.timing.leadMark = number("header_pulse");
        keymap.timing.leadSpace = number("header_space");
        keymap.timing.zeroMark = keymap.timing.oneMark = number("bit_pulse");
        keymap.timing.zeroSpace = number("bit_0_space");
        keymap.timing.oneSpace = number("bit_1_space");
        keymap.timing.trailerMark = number("trailer_pulse");
        // For example, "bits = 100" becomes 64; a bit count of 0 is left for Encode to refuse.
        keymap.bits = static_cast<int>(std::min<std::uint32_t>(number("bits"), 64));
        keymap.reverse = number("reverse") != 0;
        return keymap;
    }

    CIrBurstCode::Result Encode(std::uint64_t scancode) const {
        CIrBurstCode::Result refused;
        // Missing timings are refused here, once per scancode, not when the table is read.
        if (timing.oneMark == 0 || bits == 0) {
            refused.kind = CIrFileCodes::Refusal::NoTimings;
            refused.fault = "the pulse_distance protocol gives no bit pulse or bit count";
            return refused;
        }
        // The shift is skipped at 64 bits, because shifting a 64-bit value by 64 is undefined.
        // With 8 bits, scancode 0x1ff shifts to 1 and is refused.
        if (bits < 64 && (scancode >> bits) != 0) {
            refused.kind = CIrFileCodes::Refusal::OutOfRange;
            refused.fault = CTextFormat::Printf("scancode 0x%llx has more than the %d bits sent",
                                                static_cast<unsigned long long>(scancode), bits);
            return refused;
        }
        // The encoder is given `!reverse`, the opposite sense of the keymap's "reverse" key.
        const CPulseDistanceEncoder::Bursts bursts =
            CPulseDistanceEncoder::Encode(timing, {{{scancode, bits, !reverse}}});
        return CIrBurstCode::FromMicroseconds(timing.carrierHz, bursts.once, bursts.repeat);
    }
};

// Reads the [[protocols.raw]] entries of a "raw" table: a keycode and its durations, pulse
// first (signs, where written, only repeat which is which); the keymap gives no carrier, so
// 38 kHz. False when the file must stop.
bool ReadRaw(const toml::table& table, const std::string& remote, CIrFileCodes& codes) {
    // A table without a "raw" array adds nothing and does not stop the file.
    const toml::array* entries = table["raw"].as_array();
    if (!entries)
        return true;
    for (const toml::node& node : *entries) {
        const toml::table* entry = node.as_table();
        // An entry that is not a table leaves `raw` null and `function` empty, so the check below
        // stops the file.
        const toml::array* raw = entry ? (*entry)["raw"].as_array() : nullptr;
        const std::string function =
            entry ? (*entry)["keycode"].value_or(std::string()) : std::string();
        std::vector<std::uint32_t> durations;
        for (std::size_t i = 0; raw && i < raw->size(); ++i) {
            // A non-integer element reads as 0; `std::abs` drops the sign, so -560 becomes 560.
            const std::int64_t value = (*raw)[i].value_or(std::int64_t{0});
            durations.push_back(
                static_cast<std::uint32_t>(std::clamp<std::int64_t>(std::abs(value), 0, 10000000)));
        }
        // Only a missing array or keycode fails here; an empty "raw" array passes on to
        // FromMicroseconds.
        if (!raw || function.empty()) {
            codes.Fail(LineOf(node), "a raw entry without a keycode and its raw durations");
            return false;
        }
        const CIrBurstCode::Result result =
            CIrBurstCode::FromMicroseconds(38000, {}, std::move(durations));
        if (!codes.AddResult(remote, function, LineOf(node), result.ok, result.text, result.kind,
                             result.fault))
            return false;
    }
    return true;
}

// Reads one [[protocols]] table; false when the file must stop.
bool ReadProtocol(const toml::table& table, int line, CIrFileCodes& codes) {
    const std::string remote = table["name"].value_or(std::string());
    const std::string protocol = table["protocol"].value_or(std::string());
    const std::string variant = table["variant"].value_or(std::string());
    if (protocol.empty()) {
        codes.Fail(line, "a [[protocols]] table without a protocol");
        return false;
    }
    // A raw table still continues to its "scancodes" below, so one table may add both kinds.
    if (protocol == "raw" && !ReadRaw(table, remote, codes))
        return false;
    const toml::table* scancodes = table["scancodes"].as_table();
    if (!scancodes)
        return true;
    // The timings are built once per table, before the loop, and are used only when the protocol
    // is `pulse_distance`.
    const PulseDistance pulseDistance = PulseDistance::From(table);
    for (const auto& [key, value] : *scancodes) {
        const int keyLine = static_cast<int>(key.source().begin.line);
        // The key is the scancode text, parsed by ParseNumber. A value that is not a string gives
        // an empty key name and fails below.
        const std::optional<std::uint64_t> scancode = CIrTextLines::ParseNumber(key.str());
        const std::string function = value.value_or(std::string());
        // One bad entry stops the whole file, tables after it included.
        if (!scancode || function.empty()) {
            codes.Fail(keyLine, "a scancode entry is not a number = \"KEY_NAME\"");
            return false;
        }
        bool added = false;
        if (protocol == "pulse_distance") {
            const CIrBurstCode::Result result = pulseDistance.Encode(*scancode);
            added = codes.AddResult(remote, function, keyLine, result.ok, result.text, result.kind,
                                    result.fault);
        } else {
            added = codes.AddEncoded(remote, function, keyLine,
                                     ProtocolName(protocol, variant, *scancode), *scancode);
        }
        if (!added)
            return false;
    }
    return true;
}

} // namespace

// A plain substring test, so the text matches wherever "[[protocols]]" appears, even inside a
// comment or a string.
bool CKeymapReader::Recognises(std::string_view text) {
    return text.find("[[protocols]]") != std::string_view::npos;
}

void CKeymapReader::Read(std::string_view text, CIrFileCodes& codes) {
    if (text.size() > MaxKeymapBytes) {
        codes.Fail(0, CTextFormat::Printf("a keymap larger than %zu bytes", MaxKeymapBytes));
        return;
    }
    // The lines are checked first, so that an endless line is refused before any parsing.
    CIrTextLines lines(text);
    // The loop only drains the lines, so that GetError below reports the first bad one.
    std::string_view line;
    while (lines.Next(line)) {
    }
    if (!lines.GetError().empty()) {
        codes.Fail(lines.GetLineNumber(), lines.GetError());
        return;
    }
    toml::table document;
    try {
        document = toml::parse(text);
    } catch (const toml::parse_error& error) {
        codes.Fail(static_cast<int>(error.source().begin.line), std::string(error.description()));
        return;
    }
    // The lookup is null when "protocols" is absent and also when it is a single [protocols]
    // table, not an array.
    const toml::array* protocols = document["protocols"].as_array();
    if (!protocols) {
        codes.Fail(1, "no [[protocols]] table");
        return;
    }
    for (const toml::node& node : *protocols) {
        const toml::table* table = node.as_table();
        if (!table) {
            codes.Fail(LineOf(node), "\"protocols\" is not a list of tables");
            return;
        }
        if (!ReadProtocol(*table, LineOf(node), codes))
            return;
    }
    // Refused scancodes count as problems, so a keymap whose every scancode was refused gets no
    // extra error.
    if (codes.GetCodes().empty() && codes.GetProblems().empty())
        codes.Fail(1, "no scancodes in the keymap");
}

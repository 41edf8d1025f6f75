/*
 * Reads Flipper Zero infrared files line by line. Read collects one entry's fields until the next
 * "name:" line or the end of the text, then AddEntry handles it. A parsed entry goes through Map
 * to an encoder protocol and scancode, and a raw entry's durations go to CIrBurstCode; either a
 * code or a refusal is stored in CIrFileCodes. A false return from CIrFileCodes stops the reading.
 * A line that is not "key: value", or an error from the line reader, fails the whole file.
 */
#include "FlipperReader.h"

#include "IrBurstCode.h"
#include "IrFileCodes.h"
#include "IrTextLines.h"
#include "TextFormat.h"

#include <optional>

namespace {

using Refusal = CIrFileCodes::Refusal;

// Used when a raw entry gives no frequency.
constexpr std::uint32_t DefaultCarrierHz = 38000;

// One entry as read, its fields by name.
struct Entry {
    // The line of the entry's "name:" line, which every refusal reports.
    int line = 0;
    std::string name, type, protocol, address, command, frequency, data;
};

// A scancode for the encoder, or a refusal.
struct Mapped {
    std::string protocol;
    std::uint64_t scancode = 0;
    std::string fault;
    // Range refusals leave kind at this default; only an unknown protocol sets Unsupported.
    Refusal kind = Refusal::OutOfRange;
};

// The value of little-endian hex bytes ("04 00 00 00" is 4); nothing for anything else.
std::optional<std::uint32_t> LittleEndian(std::string_view text) {
    const std::vector<std::string_view> bytes = CIrTextLines::Words(text);
    // More than four bytes cannot fit in 32 bits.
    if (bytes.empty() || bytes.size() > 4)
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Each byte must be exactly two hex digits, so "4" on its own is rejected.
        if (bytes[i].size() != 2)
            return std::nullopt;
        const std::optional<std::uint64_t> byte =
            CIrTextLines::ParseNumber("0x" + std::string(bytes[i]));
        if (!byte)
            return std::nullopt;
        // For "04 01" the value is 0x04 | 0x01 << 8, which is 0x104.
        value |= static_cast<std::uint32_t>(*byte) << (8 * i);
    }
    return value;
}

// The 48 bits of a Kaseikyo frame, the first sent byte highest, from the address (device id
// in bits 24-25, vendor in 8-23, the genres in 4-7 and 0-3) and the 10-bit command; the
// vendor's parity nibble and the closing parity byte are made here.
std::uint64_t KaseikyoBits(std::uint32_t address, std::uint32_t command) {
    const std::uint32_t vendor = (address >> 8) & 0xffff;
    std::uint8_t bytes[6];
    bytes[0] = static_cast<std::uint8_t>(vendor & 0xff);
    bytes[1] = static_cast<std::uint8_t>(vendor >> 8);
    // The two vendor bytes are XORed, then the two nibbles of the result are XORed. For vendor
    // 0x2002 the bytes are 0x02 and 0x20, the XOR is 0x22, and the nibble is 0.
    const std::uint8_t parity = bytes[0] ^ bytes[1];
    bytes[2] =
        static_cast<std::uint8_t>(((parity ^ (parity >> 4)) & 0xf) | ((address >> 4) & 0xf) << 4);
    bytes[3] = static_cast<std::uint8_t>((address & 0xf) | (command & 0xf) << 4);
    // The device id takes the top two bits, and the command's upper six bits fill the rest.
    bytes[4] = static_cast<std::uint8_t>(((address >> 24) & 3) << 6 | (command >> 4));
    // The last byte is the XOR of bytes 2 to 4.
    bytes[5] = bytes[2] ^ bytes[3] ^ bytes[4];
    std::uint64_t bits = 0;
    for (std::uint8_t byte : bytes)
        bits = bits << 8 | byte;
    return bits;
}

// The encoder's protocol and scancode of a parsed entry.
Mapped Map(const std::string& protocol, std::uint32_t a, std::uint32_t c) {
    struct Rule {
        const char* name;
        std::uint32_t maxAddress;
        std::uint32_t maxCommand;
    };
    static const Rule Rules[] = {
        {"NEC", 0xff, 0xff},       {"NECext", 0xffff, 0xffff},
        {"Samsung32", 0xff, 0xff}, {"RC5", 0x1f, 0x3f},
        {"RC5X", 0x1f, 0x7f},      {"RC6", 0xff, 0xff},
        {"SIRC", 0x1f, 0x7f},      {"SIRC15", 0xff, 0x7f},
        {"SIRC20", 0x1fff, 0x7f},  {"Kaseikyo", 0x3ffffff, 0x3ff},
    };
    const Rule* rule = nullptr;
    // The names in the table differ, so at most one rule matches.
    for (const Rule& candidate : Rules)
        if (protocol == candidate.name)
            rule = &candidate;
    if (!rule)
        return {"", 0, "the protocol \"" + protocol + "\" has no encoder here",
                Refusal::Unsupported};
    // For example, RC5 with address 0x20 is refused because it exceeds 0x1f.
    if (a > rule->maxAddress || c > rule->maxCommand)
        return {"", 0,
                CTextFormat::Printf("%s takes addresses up to 0x%x and commands up to 0x%x",
                                    rule->name, rule->maxAddress, rule->maxCommand)};
    if (protocol == "NEC")
        return {"nec", a << 8 | c, ""};
    if (protocol == "NECext") {
        // The first-sent address byte is the low one; a command whose second byte is the
        // inverse of its first is the extended form, any other the full 32 bits.
        const std::uint32_t low = c & 0xff;
        const std::uint32_t high = c >> 8;
        // For a=0x1234 and c=0xf708, low is 0x08 and high is 0xf7, the inverse of 0x08. That is
        // the extended form, and the scancode is 0x34 << 16 | 0x12 << 8 | 0x08, which is 0x341208.
        if (c <= 0xff || high == (~low & 0xff))
            return {"necx", std::uint64_t{a & 0xff} << 16 | (a >> 8) << 8 | low, ""};
        return {"nec32", std::uint64_t{a >> 8} << 24 | (a & 0xff) << 16 | high << 8 | low, ""};
    }
    if (protocol == "Samsung32")
        return {"samsung32", a << 8 | c, ""};
    if (protocol == "RC5" || protocol == "RC5X")
        return {"rc-5", a << 8 | c, ""};
    if (protocol == "RC6")
        return {"rc-6-0", a << 8 | c, ""};
    if (protocol == "SIRC")
        return {"sony-12", std::uint64_t{a} << 16 | c, ""};
    if (protocol == "SIRC15")
        return {"sony-15", std::uint64_t{a} << 16 | c, ""};
    // The low five address bits go to bits 16-20, and the other eight go to bits 8-15. For a=0x25
    // that is 0x05 << 16 | 0x01 << 8, then c.
    if (protocol == "SIRC20")
        return {"sony-20", std::uint64_t{a & 0x1f} << 16 | (a >> 5) << 8 | c, ""};
    // Only Kaseikyo is left here, because an unknown name has already returned.
    return {"kaseikyo", KaseikyoBits(a, c), ""};
}

bool AddParsed(const Entry& entry, const std::string& remote, CIrFileCodes& codes) {
    const std::optional<std::uint32_t> address = LittleEndian(entry.address);
    const std::optional<std::uint32_t> command = LittleEndian(entry.command);
    // A missing protocol, or an address or command that is not 1 to 4 hex bytes, makes the entry
    // Malformed.
    if (entry.protocol.empty() || !address || !command)
        return codes.Refuse({remote, entry.name, Refusal::Malformed,
                             "a parsed entry needs a protocol and an address and a command "
                             "of up to 4 hex bytes",
                             entry.line});
    const Mapped mapped = Map(entry.protocol, *address, *command);
    // A non-empty fault marks a refusal, and its kind says whether the protocol is unsupported or
    // out of range.
    if (!mapped.fault.empty())
        return codes.Refuse({remote, entry.name, mapped.kind, mapped.fault, entry.line});
    return codes.AddEncoded(remote, entry.name, entry.line, mapped.protocol, mapped.scancode);
}

bool AddRaw(const Entry& entry, const std::string& remote, CIrFileCodes& codes) {
    std::optional<std::uint64_t> frequency = DefaultCarrierHz;
    if (!entry.frequency.empty())
        frequency = CIrTextLines::ParseNumber(entry.frequency);
    std::vector<std::uint32_t> durations;
    // A frequency that cannot be parsed, or one above HighestCarrierHz, makes the entry invalid
    // before any duration is read.
    bool valid = frequency.has_value() && *frequency <= CIrBurstCode::HighestCarrierHz;
    for (std::string_view word : CIrTextLines::Words(entry.data)) {
        const std::optional<std::uint64_t> us = CIrTextLines::ParseNumber(word);
        // Each duration is capped at 10,000,000 microseconds, and the first bad word ends the
        // loop. Empty data passes this check with no durations.
        valid = valid && us && *us <= 10000000;
        if (!valid)
            break;
        durations.push_back(static_cast<std::uint32_t>(*us));
    }
    if (!valid)
        return codes.Refuse({remote, entry.name, Refusal::Malformed,
                             "a raw entry needs a frequency in Hz and durations in microseconds",
                             entry.line});
    const CIrBurstCode::Result result = CIrBurstCode::FromMicroseconds(
        static_cast<std::uint32_t>(*frequency), {}, std::move(durations));
    return codes.AddResult(remote, entry.name, entry.line, result.ok, result.text, result.kind,
                           result.fault);
}

bool AddEntry(const Entry& entry, const std::string& remote, CIrFileCodes& codes) {
    // The type must match exactly: "Parsed" or "RAW" is refused.
    if (entry.type == "parsed")
        return AddParsed(entry, remote, codes);
    if (entry.type == "raw")
        return AddRaw(entry, remote, codes);
    return codes.Refuse({remote, entry.name, Refusal::Malformed,
                         "the type \"" + entry.type + "\" is neither parsed nor raw", entry.line});
}

// The key and value of a "key: value" line.
bool Split(std::string_view line, std::string_view& key, std::string_view& value) {
    // Only the first colon splits the line; any later colons stay in the value.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return false;
    key = CIrTextLines::Trim(line.substr(0, colon));
    value = CIrTextLines::Trim(line.substr(colon + 1));
    return true;
}

} // namespace

bool CFlipperReader::Recognises(std::string_view text) {
    CIrTextLines lines(text);
    std::string_view line;
    std::string_view key;
    std::string_view value;
    // Only the first non-blank line decides. A leading "#" line with no colon, or any other first
    // key, means the file is not recognised.
    while (lines.Next(line))
        if (!CIrTextLines::Trim(line).empty())
            return Split(line, key, value) && key == "Filetype" &&
                   (value == "IR signals file" || value == "IR library file");
    return false;
}

void CFlipperReader::Read(std::string_view text, const std::string& remote, CIrFileCodes& codes) {
    CIrTextLines lines(text);
    std::string_view line;
    std::optional<Entry> entry;
    while (lines.Next(line)) {
        std::string_view key;
        std::string_view value;
        // Blank lines and "#" comment lines are skipped wherever they appear.
        if (CIrTextLines::Trim(line).empty() || CIrTextLines::Trim(line).front() == '#')
            continue;
        if (!Split(line, key, value)) {
            // One such line fails the whole file at that line number.
            codes.Fail(lines.GetLineNumber(), "a line that is not \"key: value\"");
            return;
        }
        if (key == "name") {
            // The next "name:" ends the previous entry. If CIrFileCodes answers false, reading
            // stops.
            if (entry && !AddEntry(*entry, remote, codes))
                return;
            entry = Entry{lines.GetLineNumber(), std::string(value), {}, {}, {}, {}, {}, {}};
            continue;
        }
        if (!entry)
            continue; // the header: Filetype, Version
        // Keys not in this list, such as duty_cycle, are ignored, and a repeated key overwrites
        // the earlier value.
        const std::pair<const char*, std::string*> fields[] = {
            {"type", &entry->type},           {"protocol", &entry->protocol},
            {"address", &entry->address},     {"command", &entry->command},
            {"frequency", &entry->frequency}, {"data", &entry->data}};
        for (const auto& [name, field] : fields)
            if (key == name)
                *field = std::string(value);
    }
    // Next stops at both the end and an error. An error fails the file, and the pending last entry
    // is not added.
    if (!lines.GetError().empty()) {
        codes.Fail(lines.GetLineNumber(), lines.GetError());
        return;
    }
    // The last entry has no following "name:", so it is added here. A file with no entries fails.
    if (entry)
        AddEntry(*entry, remote, codes);
    else
        codes.Fail(lines.GetLineNumber(), "no entries in the file");
}

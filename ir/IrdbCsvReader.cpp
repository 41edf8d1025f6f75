/*
 * Reads comma-separated rows of name, protocol, device, subdevice and function, skipping blank
 * lines and header lines. Map turns each row into an encoder protocol name and a scancode. Rows
 * with a number above 255, or with a protocol Map does not know, are refused; the rest go through
 * AddEncoded, which lets the encoder settle the range. A malformed row stops the file with an
 * error, as does a full collection.
 */
#include "IrdbCsvReader.h"

#include "IrFileCodes.h"
#include "IrTextLines.h"
#include "TextFormat.h"

#include <charconv>
#include <optional>

namespace {

constexpr const char* Header = "functionname,protocol,device,subdevice,function";

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// A number of a row: 0 to 255, or -1 (no subdevice); nothing for anything else.
std::optional<int> RowNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end || value < -1 || value > 0xffff)
        return std::nullopt;
    return value;
}

struct Mapped {
    std::string protocol; // empty: no encoder for the row's protocol
    std::uint64_t scancode = 0;
};

Mapped Map(const std::string& protocol, int device, int subdevice, int function) {
    const std::string name = Lower(protocol);
    const auto d = static_cast<std::uint64_t>(device);
    const auto f = static_cast<std::uint64_t>(function);
    // A missing subdevice (-1) stands in as the device for the NEC-X forms, and as 0 for the forms
    // below that take a subdevice.
    const auto s = static_cast<std::uint64_t>(subdevice < 0 ? device : subdevice);
    if (name == "nec" || name == "nec1" || name == "nec2") {
        // A subdevice equal to the inverted device is plain NEC. Device 4 with subdevice 251 gives
        // nec 0x0400 | function, while subdevice 5 gives necx 0x040500 | function.
        if (subdevice < 0 || s == (~d & 0xff))
            return {"nec", d << 8 | f};
        return {"necx", d << 16 | s << 8 | f};
    }
    if (name == "necx" || name == "necx1" || name == "necx2")
        return {"necx", d << 16 | s << 8 | f};
    if (name == "rc5x")
        return {"rc-5x-20", d << 16 | (subdevice < 0 ? 0 : s) << 8 | f};
    if (name == "sony20")
        return {"sony-20", d << 16 | (subdevice < 0 ? 0 : s) << 8 | f};
    if (name == "panasonic")
        return {"panasonic", d << 16 | (subdevice < 0 ? 0 : s) << 8 | f};
    static const std::pair<const char*, const char*> Simple[] = {{"rc5", "rc-5"},
                                                                 {"rc6", "rc-6-0"},
                                                                 {"jvc", "jvc"},
                                                                 {"sharp", "sharp"},
                                                                 {"samsung32", "samsung32"}};
    for (const auto& [row, encoder] : Simple)
        if (name == row)
            return {encoder, d << 8 | f};
    // Sony 12 and 15 place the device from bit 16 up and the function in the low byte.
    if (name == "sony12" || name == "sony15")
        return {name == "sony12" ? "sony-12" : "sony-15", d << 16 | f};
    return {};
}

bool IsHeader(std::string_view line) {
    // The header matches at the start of the trimmed line regardless of case, so a header with
    // extra columns still counts.
    return Lower(CIrTextLines::Trim(line)).rfind(Header, 0) == 0;
}

} // namespace

bool CIrdbCsvReader::Recognises(std::string_view text) {
    CIrTextLines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        // Only the first non-blank line decides: it must be a header, or a row of five fields
        // whose last three are numbers.
        if (CIrTextLines::Trim(line).empty())
            continue;
        if (IsHeader(line))
            return true;
        const std::vector<std::string> fields = CIrTextLines::CsvFields(line);
        return fields.size() == 5 && RowNumber(fields[2]) && RowNumber(fields[3]) &&
               RowNumber(fields[4]);
    }
    return false;
}

void CIrdbCsvReader::Read(std::string_view text, const std::string& remote, CIrFileCodes& codes) {
    CIrTextLines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        if (CIrTextLines::Trim(line).empty() || IsHeader(line))
            continue;
        const int number = lines.GetLineNumber();
        const std::vector<std::string> fields = CIrTextLines::CsvFields(line);
        // Each number is parsed only if the one before it was, so function is set only when the
        // row has five fields and all three parse.
        const std::optional<int> device = fields.size() == 5 ? RowNumber(fields[2]) : std::nullopt;
        const std::optional<int> subdevice = device ? RowNumber(fields[3]) : std::nullopt;
        const std::optional<int> function = subdevice ? RowNumber(fields[4]) : std::nullopt;
        if (!function || *device < 0 || *function < 0) {
            codes.Fail(number, "a row is not \"name,protocol,device,subdevice,function\" with "
                               "numbers from 0 (subdevice -1)");
            return;
        }
        const Mapped mapped = Map(fields[1], *device, *subdevice, *function);
        // Checked before the protocol, so a wide row counts as out of range even when its protocol
        // has no encoder.
        const bool wide = *device > 0xff || *subdevice > 0xff || *function > 0xff;
        const bool added =
            wide ? codes.Refuse({remote, fields[0], CIrFileCodes::Refusal::OutOfRange,
                                 "device, subdevice and function are numbers up to 255", number})
            : mapped.protocol.empty()
                ? codes.Refuse({remote, fields[0], CIrFileCodes::Refusal::Unsupported,
                                "the protocol \"" + fields[1] + "\" has no encoder here", number})
                : codes.AddEncoded(remote, fields[0], number, mapped.protocol, mapped.scancode);
        // False comes only from a collection whose error is set, and the rows after it are not
        // read.
        if (!added)
            return;
    }
    // A line over MaxLineBytes ends the loop early and is reported here with its line number. A
    // file holding only blank and header lines is also an error.
    if (!lines.GetError().empty())
        codes.Fail(lines.GetLineNumber(), lines.GetError());
    else if (codes.GetCodes().empty() && codes.GetProblems().empty())
        codes.Fail(lines.GetLineNumber(), "no rows in the file");
}

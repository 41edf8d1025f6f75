/*
 * Reads lists of raw hex IR codes into CIrFileCodes, one code a line, alone or after a name and a
 * comma. Split normalises a line's hex words through CodeText and tells a bare code from a
 * name,code pair. Recognises accepts the text once a line holds a code, allowing a single codeless
 * header line before it. Read skips blanks, comments and that header, names bare codes by a
 * running counter, and adds each code or refuses the line. It stops when CIrFileCodes rejects an
 * entry and finally reports a reader error or an empty file.
 */
#include "RawHexListReader.h"

#include "IrCode.h"
#include "IrFileCodes.h"
#include "IrTextLines.h"

namespace {

// The words of a code as the strict text form: lower case, single blanks; empty when a word
// is not four hex digits.
std::string CodeText(std::string_view code) {
    std::string text;
    for (std::string_view word : CIrTextLines::Words(code)) {
        if (word.size() != 4)
            return {};
        if (!text.empty())
            text += ' ';
        for (char c : word) {
            const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
            const bool upper = c >= 'A' && c <= 'F';
            if (!digit && !upper)
                return {};
            // Upper case hex is folded to lower, e.g. "006D" becomes "006d".
            text += upper ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return text;
}

// The name and code of a line: a code alone, or a name, a comma and a code.
struct Line {
    std::string name;
    std::string code; // empty when the line holds no code
};

Line Split(std::string_view line) {
    // The whole line is tried as a code first, so a bare code containing no comma is never split.
    const std::string alone = CodeText(line);
    if (!alone.empty())
        return {"", alone};
    const std::vector<std::string> fields = CIrTextLines::CsvFields(line);
    if (fields.size() == 2)
        return {fields[0], CodeText(fields[1])};
    return {};
}

bool Skipped(std::string_view line) {
    const std::string_view trimmed = CIrTextLines::Trim(line);
    return trimmed.empty() || trimmed.front() == '#';
}

} // namespace

bool CRawHexListReader::Recognises(std::string_view text) {
    CIrTextLines lines(text);
    std::string_view line;
    bool first = true;
    while (lines.Next(line)) {
        if (Skipped(line))
            continue;
        if (!Split(line).code.empty())
            return true;
        // A second codeless line means the text is not this form.
        if (!first)
            return false;
        first = false; // a header line
    }
    return false;
}

void CRawHexListReader::Read(std::string_view text, const std::string& remote,
                             CIrFileCodes& codes) {
    CIrTextLines lines(text);
    std::string_view line;
    bool first = true;
    int unnamed = 0;
    while (lines.Next(line)) {
        if (Skipped(line))
            continue;
        const Line entry = Split(line);
        // Only the first kept line can be a header; later codeless lines are refused as malformed.
        const bool header = first && entry.code.empty();
        first = false;
        if (header)
            continue;
        const int number = lines.GetLineNumber();
        const std::string name =
            entry.name.empty() ? "Code " + std::to_string(++unnamed) : entry.name;
        // This fault stands when the line has no code; otherwise it goes to FromText.
        std::string fault = "the line is neither a code nor \"name,code\"";
        const std::optional<CIrCode> code =
            entry.code.empty() ? std::nullopt : CIrCode::FromText(entry.code, &fault);
        const bool added =
            code ? codes.AddCode({remote, name, code->ToText(), number})
                 : codes.Refuse({remote, name, CIrFileCodes::Refusal::Malformed, fault, number});
        // A false answer from CIrFileCodes ends reading at once.
        if (!added)
            return;
    }
    if (!lines.GetError().empty())
        codes.Fail(lines.GetLineNumber(), lines.GetError());
    else if (codes.GetCodes().empty() && codes.GetProblems().empty())
        codes.Fail(lines.GetLineNumber(), "no codes in the file");
}

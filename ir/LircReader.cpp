/*
 * Parses LIRC text one line at a time with a state machine in Parser. Block says whether the
 * parser is outside a remote, among its parameters, or inside its codes or raw_codes. Parameter
 * lines go straight to a CLircRemote. Code lines are buffered as Entry values and encoded by Emit
 * only at "end remote", so parameters written after a codes block still apply. Full may emit them
 * early, at the file's entry limit. Every failure is recorded in CIrFileCodes and returns false,
 * which ends Run at once.
 */
#include "LircReader.h"

#include "IrFileCodes.h"
#include "IrTextLines.h"
#include "LircRemote.h"
#include "TextFormat.h"

#include <optional>
#include <vector>

namespace {

// At most this many durations of one raw code are kept; an IR code holds far fewer, and
// the count alone says that a longer one is too long.
constexpr std::size_t MaxRawDurations = 4096;

using Words = std::vector<std::string_view>;

// The words of a line before its comment.
Words LineWords(std::string_view line) {
    // Only a word's first character is tested, so in "KEY_1 0x10 # power" the comment is cut,
    // while "0x10#x" stays one word.
    Words words = CIrTextLines::Words(line);
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i].front() == '#') {
            words.resize(i);
            break;
        }
    return words;
}

// Only the first two words are compared, so "begin remote extra" also matches.
bool Is(const Words& words, std::string_view first, std::string_view second) {
    return words.size() >= 2 && words[0] == first && words[1] == second;
}

// A code entry waiting for the end of its remote, when every parameter is known.
struct Entry {
    std::string name;
    int line = 0;
    std::vector<std::uint64_t> values;
    std::vector<std::uint32_t> durations;
    // `durationCount` counts every duration read, including those past MaxRawDurations, so Emit
    // can tell that the list was cut.
    std::size_t durationCount = 0;
    bool raw = false;
};

class Parser {
public:
    Parser(CIrFileCodes& codes, const std::string& unnamed) : m_codes(codes), m_unnamed(unnamed) {}
    void Run(std::string_view text);

private:
    enum class Block { None, Remote, Codes, RawCodes };

    bool Line(const Words& words, int line);
    bool RemoteLine(const Words& words, int line);
    bool CodeLine(const Words& words, int line);
    bool RawLine(const Words& words, int line);
    bool Fail(int line, std::string message) {
        m_codes.Fail(line, std::move(message));
        return false;
    }
    bool EndRemote();
    bool Emit();
    // Whether the file holds as many codes as it may; the codes waiting are given first.
    bool Full(int line);

    CIrFileCodes& m_codes;
    // Held by reference, so the caller's string must outlive the Parser; Read's temporary Parser
    // does.
    const std::string& m_unnamed;
    Block m_block = Block::None;
    int m_remoteLine = 0;
    // Engaged from "begin remote" until EndRemote. RemoteLine and Emit dereference it and run only
    // while a block is open.
    std::optional<CLircRemote> m_remote;
    std::vector<Entry> m_entries;
};

void Parser::Run(std::string_view text) {
    CIrTextLines lines(text);
    std::string_view line;
    while (lines.Next(line))
        if (!Line(LineWords(line), lines.GetLineNumber()))
            return;
    // CIrTextLines reports a bad line through GetError once Next has returned false.
    if (!lines.GetError().empty()) {
        m_codes.Fail(lines.GetLineNumber(), lines.GetError());
        return;
    }
    // Entries buffered for an unclosed remote are never emitted.
    if (m_block != Block::None)
        m_codes.Fail(
            lines.GetLineNumber(),
            CTextFormat::Printf("the file ends inside the remote begun on line %d", m_remoteLine));
    else if (m_codes.GetCodes().empty() && m_codes.GetProblems().empty())
        m_codes.Fail(lines.GetLineNumber(), "no remote with codes in the file");
}

bool Parser::Line(const Words& words, int line) {
    if (words.empty())
        return true;
    switch (m_block) {
    case Block::None:
        // The rest of an "include" line is ignored.
        if (words[0] == "include")
            return true;
        if (!Is(words, "begin", "remote"))
            return Fail(line, "\"begin remote\" expected");
        m_block = Block::Remote;
        m_remoteLine = line;
        // A fresh CLircRemote per block keeps one remote's parameters from carrying into the next.
        m_remote.emplace();
        m_entries.clear();
        return true;
    case Block::Remote:
        return RemoteLine(words, line);
    case Block::Codes:
        return CodeLine(words, line);
    case Block::RawCodes:
        return RawLine(words, line);
    }
    return true;
}

bool Parser::RemoteLine(const Words& words, int line) {
    if (Is(words, "begin", "codes")) {
        m_block = Block::Codes;
        return true;
    }
    if (Is(words, "begin", "raw_codes")) {
        m_block = Block::RawCodes;
        return true;
    }
    if (Is(words, "end", "remote"))
        return EndRemote();
    // Any other "begin" or "end" among a remote's parameters, such as "end codes" there, stops the
    // file.
    if (words[0] == "begin" || words[0] == "end")
        return Fail(line, "\"" + std::string(words[0]) + " " +
                              std::string(words.size() > 1 ? words[1] : "") + "\" inside a remote");
    std::string fault;
    if (!m_remote->SetParameter(words[0], Words(words.begin() + 1, words.end()), fault))
        return Fail(line, std::string(words[0]) + ": " + fault);
    return true;
}

bool Parser::CodeLine(const Words& words, int line) {
    if (Is(words, "end", "codes")) {
        m_block = Block::Remote;
        return true;
    }
    // Full is checked before an entry is added, so buffered plus stored entries never go past
    // MaxEntries.
    if (Full(line))
        return false;
    // The first word is the name and each later word one value. "KEY_POWER 0x10EF 0x00FF" holds
    // two values, which Encode sends as two frames.
    Entry entry{std::string(words[0]), line, {}, {}, 0, false};
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::optional<std::uint64_t> value = CIrTextLines::ParseNumber(words[i]);
        if (!value)
            return Fail(line, "the code \"" + std::string(words[i]) + "\" of " + entry.name +
                                  " is not a number");
        entry.values.push_back(*value);
    }
    if (entry.values.empty())
        return Fail(line, "the code " + entry.name + " has no value");
    m_entries.push_back(std::move(entry));
    return true;
}

bool Parser::RawLine(const Words& words, int line) {
    if (Is(words, "end", "raw_codes")) {
        m_block = Block::Remote;
        return true;
    }
    // "name" with nothing after it gives an entry with an empty name.
    if (words[0] == "name") {
        if (Full(line))
            return false;
        m_entries.push_back(
            {words.size() > 1 ? std::string(words[1]) : std::string(), line, {}, {}, 0, true});
        return true;
    }
    // This also fails when the last buffered entry came from a "begin codes" block of the same
    // remote.
    if (m_entries.empty() || !m_entries.back().raw)
        return Fail(line, "durations before the first \"name\" of the raw codes");
    Entry& entry = m_entries.back();
    for (std::string_view word : words) {
        const std::optional<std::uint64_t> value = CIrTextLines::ParseNumber(word);
        // The 10,000,000 µs bound is the same one CLircRemote applies to its durations.
        if (!value || *value > 10000000)
            return Fail(line, "\"" + std::string(word) + "\" is not a duration in microseconds");
        // With 5000 durations, 4096 are kept and `durationCount` reaches 5000.
        if (entry.durations.size() < MaxRawDurations)
            entry.durations.push_back(static_cast<std::uint32_t>(*value));
        ++entry.durationCount;
    }
    return true;
}

bool Parser::Emit() {
    // The name is read at emit time, so a "name" line written after the codes still applies.
    const std::string remote = m_remote->GetName().empty() ? m_unnamed : m_remote->GetName();
    for (Entry& entry : m_entries) {
        CIrBurstCode::Result result;
        // A cut raw list is refused as TooLong, not sent short.
        if (entry.raw && entry.durationCount > entry.durations.size()) {
            result.kind = CIrFileCodes::Refusal::TooLong;
            result.fault = CTextFormat::Printf("%zu durations, more than an IR code holds",
                                               entry.durationCount);
        } else {
            result = entry.raw ? m_remote->EncodeRaw(std::move(entry.durations))
                               : m_remote->Encode(entry.values);
        }
        // At the first false, the entries after it are left unadded.
        if (!m_codes.AddResult(remote, entry.name, entry.line, result.ok, result.text, result.kind,
                               result.fault))
            return false;
    }
    // Clearing after the loop drops the entries whose durations were moved out.
    m_entries.clear();
    return true;
}

bool Parser::EndRemote() {
    if (!Emit())
        return false;
    m_remote.reset();
    m_block = Block::None;
    return true;
}

bool Parser::Full(int line) {
    // The sum includes the buffered entries. With MaxEntries of 100 and 99 stored, one buffered
    // entry makes the file full.
    if (m_entries.size() + m_codes.GetCodes().size() + m_codes.GetProblems().size() <
        CIrFileCodes::MaxEntries)
        return false;
    // Buffered entries are emitted first, so they are kept. The limit error is recorded only when
    // Emit went through, and the caller returns false either way.
    if (Emit())
        Fail(line,
             CTextFormat::Printf("more than %zu codes in one file", CIrFileCodes::MaxEntries));
    return true;
}

} // namespace

bool CLircReader::Recognises(std::string_view text) {
    // Only the first line with words after comments are cut decides.
    CIrTextLines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        const Words words = LineWords(line);
        if (!words.empty())
            return Is(words, "begin", "remote");
    }
    return false;
}

void CLircReader::Read(std::string_view text, CIrFileCodes& codes, const std::string& unnamed) {
    // A temporary Parser, so all parse state lasts for one call.
    Parser(codes, unnamed).Run(text);
}

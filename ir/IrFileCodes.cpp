/*
 * Collects a file reader's results. Every entry passes HasRoom, which counts codes and refusals
 * together against MaxEntries and sets the file's error the first time that limit is reached. Once
 * an error is set, either by the limit or by a reader through Fail, every later add returns false
 * and stores nothing, so readers stop at the first false.
 */
#include "IrFileCodes.h"

#include "IrEncoder.h"
#include "TextFormat.h"

#include <utility>

bool CIrFileCodes::HasRoom(int line) {
    if (HasError())
        return false;
    if (m_codes.size() + m_problems.size() < MaxEntries)
        return true;
    // Reached by the entry that would go past MaxEntries, and its line becomes the error line.
    Fail(line, CTextFormat::Printf("more than %zu codes in one file", MaxEntries));
    return false;
}

bool CIrFileCodes::AddCode(Code code) {
    if (!HasRoom(code.line))
        return false;
    m_codes.push_back(std::move(code));
    return true;
}

bool CIrFileCodes::Refuse(Problem problem) {
    if (!HasRoom(problem.line))
        return false;
    m_problems.push_back(std::move(problem));
    return true;
}

bool CIrFileCodes::AddResult(std::string remote, std::string function, int line, bool ok,
                             std::string text, Refusal kind, std::string reason) {
    if (ok)
        return AddCode({std::move(remote), std::move(function), std::move(text), line});
    return Refuse({std::move(remote), std::move(function), kind, std::move(reason), line});
}

bool CIrFileCodes::AddEncoded(std::string remote, std::string function, int line,
                              std::string_view protocol, std::uint64_t scancode) {
    // This check comes before Encode so that an unknown protocol is refused as Unsupported, naming
    // it. Encode's own fault is kept for a scancode outside a known protocol's range.
    if (!CIrEncoder::Range(protocol))
        return Refuse({std::move(remote), std::move(function), Refusal::Unsupported,
                       "the protocol \"" + std::string(protocol) + "\" has no encoder here", line});
    std::string fault;
    const std::optional<CIrCode> code = CIrEncoder::Encode(protocol, scancode, &fault);
    if (!code)
        return Refuse(
            {std::move(remote), std::move(function), Refusal::OutOfRange, std::move(fault), line});
    return AddCode({std::move(remote), std::move(function), code->ToText(), line});
}

void CIrFileCodes::Fail(int line, std::string message) {
    if (HasError())
        return;
    m_errorLine = line;
    m_error = std::move(message);
}

const char* CIrFileCodes::KindName(Refusal kind) {
    switch (kind) {
    case Refusal::NoTimings:
        return "no timings";
    case Refusal::Unsupported:
        return "unsupported";
    case Refusal::OutOfRange:
        return "out of range";
    case Refusal::TooLong:
        return "too long";
    case Refusal::Malformed:
        // Malformed shares the final return, which also answers any value outside the enumeration.
        break;
    }
    return "malformed";
}

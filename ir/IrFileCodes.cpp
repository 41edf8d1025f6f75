#include "IrFileCodes.h"

#include "TextFormat.h"

#include <utility>

bool CIrFileCodes::HasRoom(int line) {
    if (HasError())
        return false;
    if (m_codes.size() + m_problems.size() < MaxEntries)
        return true;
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
        break;
    }
    return "malformed";
}

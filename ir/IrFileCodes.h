#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a reader of an IR code file found: the codes it can send, one reason for each definition
// it cannot send, and the error that stopped the whole file when there was one. Readers keep
// what they found before such an error.
//
// A file holds at most MaxEntries codes and refusals together, so that a hostile file of
// millions of definitions ends with an error instead of filling memory.
class CIrFileCodes {
public:
    static constexpr std::size_t MaxEntries = 100000;

    // Why a definition cannot be sent, as counted over a collection of files.
    enum class Refusal {
        NoTimings,   // the definition gives no burst timings (a receiver-only definition)
        Unsupported, // an encoding or protocol without a rule here
        OutOfRange,  // a value outside what its protocol or the remote can carry
        TooLong,     // more burst pairs than an IR code holds
        Malformed,   // the definition itself is broken
    };

    struct Code {
        std::string remote;
        std::string function;
        std::string text; // the IR code text
        int line = 0;
    };
    struct Problem {
        std::string remote;
        std::string function;
        Refusal kind = Refusal::Malformed;
        std::string reason;
        int line = 0;
    };

    // False (and the file's error set) once the file holds MaxEntries entries.
    bool AddCode(Code code);
    bool Refuse(Problem problem);
    // A code when ok, else a refusal of the given kind and reason.
    bool AddResult(std::string remote, std::string function, int line, bool ok, std::string text,
                   Refusal kind, std::string reason);
    // The code of a protocol and scancode through the encoder: a protocol it does not know is
    // refused as unsupported, naming the protocol; a scancode outside the protocol's range is
    // refused with the range.
    bool AddEncoded(std::string remote, std::string function, int line, std::string_view protocol,
                    std::uint64_t scancode);
    // Stops the file: the first error wins.
    void Fail(int line, std::string message);

    const std::vector<Code>& GetCodes() const { return m_codes; }
    const std::vector<Problem>& GetProblems() const { return m_problems; }
    bool HasError() const { return !m_error.empty(); }
    int GetErrorLine() const { return m_errorLine; }
    const std::string& GetError() const { return m_error; }

    // A short name of a kind for reports ("no timings", "unsupported", ...).
    static const char* KindName(Refusal kind);

private:
    bool HasRoom(int line);

    std::vector<Code> m_codes;
    std::vector<Problem> m_problems;
    int m_errorLine = 0;
    std::string m_error;
};

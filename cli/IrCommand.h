#pragma once

#include "CliCommand.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// `tessaro-cli ir ACTION ...`: the IR code conversions and the code generator.
//   ir check TEXT              whether TEXT is a valid IR code (exit 1 with the reason if not)
//   ir to-sif TEXT             the SIF bytes of TEXT as hex
//   ir from-sif HEX            the canonical text of SIF bytes given as hex (blanks allowed)
//   ir timing TEXT [--toggle]  carrier and burst durations in microseconds
//   ir generate KIND VALUES    name and text of a generated code:
//                              rc5 SYSTEM COMMAND, rc5x SYSTEM COMMAND DATA, rc6 SYSTEM COMMAND,
//                              rc6a CUSTOMER SYSTEM COMMAND, rc-mm MODE ADDRESS DATA
//   ir encode PROTOCOL SCANCODE the code of a protocol's scancode (see CIrEncodeCommand)
//   ir send TEXT [--port PORT] the remote sends the code once
//   ir learn [--port PORT]     the remote learns a code from another remote
//   ir read FILE...            the codes of IR code files (see CIrReadCommand)
//   ir import FILE... [...]    those codes into the IR code database (see CIrImportCommand)
// TEXT may be one argument or its words as separate arguments (joined by single blanks).
class CIrCommand : public CCliCommand {
public:
    std::string Name() const override { return "ir"; }
    std::string Arguments() const override {
        return "check|to-sif|timing|send TEXT... | from-sif HEX... | generate KIND VALUES... | "
               "encode PROTOCOL SCANCODE | "
               "learn | read FILE... | import FILE... [--device-type NAME] [--brand NAME] "
               "[--data-source NAME]";
    }
    std::string Summary() const override {
        return "check, convert, time, generate, encode, read and import IR codes; send and learn "
               "them";
    }
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;

private:
    using ArgList = std::vector<std::string>;

    int Check(const ArgList& words, std::ostream& out, std::ostream& err) const;
    int ToSif(const ArgList& words, std::ostream& out, std::ostream& err) const;
    int FromSif(const ArgList& hex, std::ostream& out, std::ostream& err) const;
    int Timing(ArgList words, std::ostream& out, std::ostream& err) const;
    int Generate(const ArgList& args, std::ostream& out, std::ostream& err) const;
    int Usage(std::ostream& err) const;

    static std::string JoinWords(const ArgList& words);
    static std::optional<std::vector<std::uint8_t>> ParseHex(const ArgList& hex);
    static std::optional<std::vector<int>> ParseIntegers(const ArgList& values);
    static std::string Durations(const std::vector<std::uint32_t>& microseconds);
};

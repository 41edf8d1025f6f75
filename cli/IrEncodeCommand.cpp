/*
 * Encodes a scancode for a named protocol and prints the code's text. "--list" instead prints each
 * protocol with a description of its range. A scancode that does not parse is a usage error, while
 * a refusal from the encoder is a Failure with the encoder's reason.
 */
#include "IrEncodeCommand.h"

#include "CliCommand.h"
#include "IrEncoder.h"
#include "ProgramName.h"

#include <charconv>

// The "0x" prefix is honoured only with at least one digit after it, so "0x1F" gives 31 and "31"
// gives 31. A bare "0x" is read as decimal and fails at the 'x'. Signs, blanks and values beyond
// 64 bits give nullopt.
std::optional<std::uint64_t> CIrEncodeCommand::ParseScancode(const std::string& text) {
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* first = text.data() + (hex ? 2 : 0);
    const char* last = text.data() + text.size();
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
    if (first == last || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

int CIrEncodeCommand::List(std::ostream& out) {
    for (const std::string& protocol : CIrEncoder::Protocols())
        out << protocol << '\t' << CIrEncoder::DescribeRange(*CIrEncoder::Range(protocol)) << '\n';
    return CCliCommand::Success;
}

int CIrEncodeCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
    const std::string prefix = CProgramName::Get() + " ir: ";
    if (args.size() == 1 && args[0] == "--list")
        return List(out);
    // "--list" combined with other arguments is a usage error rather than a protocol name.
    if (args.size() != 2 || args[0] == "--list") {
        err << "usage: " << CProgramName::Get() << " ir encode PROTOCOL SCANCODE\n"
            << "       " << CProgramName::Get() << " ir encode --list\n";
        return CCliCommand::UsageError;
    }
    const std::optional<std::uint64_t> scancode = ParseScancode(args[1]);
    if (!scancode) {
        err << prefix << "scancode '" << args[1] << "' is not a number (decimal, or hex with 0x)\n";
        return CCliCommand::UsageError;
    }
    std::string fault;
    const std::optional<CIrCode> code = CIrEncoder::Encode(args[0], *scancode, &fault);
    if (!code) {
        err << prefix << fault << "\n";
        return CCliCommand::Failure;
    }
    out << code->ToText() << "\n";
    return CCliCommand::Success;
}

/*
 * Routes "ir" subcommands. Encode, send, learn, read and import go to their own classes with the
 * remaining arguments. The rest run here and need at least one argument. Text codes are joined
 * from separate words, checked by CIrCode, and converted through the RIS library. Generated codes
 * take integer values whose count is fixed per kind.
 */
#include "IrCommand.h"

#include "CliPrompt.h"
#include "IrCode.h"
#include "IrCodeGenerator.h"
#include "IrDeviceActions.h"
#include "IrEncodeCommand.h"
#include "IrImportCommand.h"
#include "IrReadCommand.h"
#include "IrTiming.h"
#include "RisLibrary.h"
#include "TextFormat.h"

#include <algorithm>
#include <charconv>

namespace {

using Mode = CIrCodeGenerator::Mode;

// values is how many integers follow the kind name on the command line.
struct GeneratorKind {
    const char* name;
    bool rcmm; // the RC-MM page; the others are modes of the RC5/6 page
    Mode mode;
    std::size_t values;
};

// Names are matched exactly and case-sensitively; rc-mm's Mode::None is never passed to the RC5/6
// functions.
constexpr GeneratorKind Kinds[] = {
    {"rc5", false, Mode::Rc5, 2},      {"rc5x", false, Mode::Rc5x, 3},
    {"rc6", false, Mode::Rc6Mode0, 2}, {"rc6a", false, Mode::Rc6Mode6A, 3},
    {"rc-mm", true, Mode::None, 3},
};

const GeneratorKind* FindKind(const std::string& name) {
    for (const GeneratorKind& kind : Kinds)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

// -1 marks a character that is not a hex digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// For example, {"0000", "0067"} becomes "0000 0067"; an empty list gives an empty string.
std::string CIrCommand::JoinWords(const ArgList& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i > 0 ? " " : "") + words[i];
    return text;
}

// Blanks are removed across all arguments first, so "0a 1B" and "0a1B" both give {0x0a, 0x1b}. An
// odd digit count or any non-hex character gives nullopt.
std::optional<std::vector<std::uint8_t>> CIrCommand::ParseHex(const ArgList& hex) {
    std::string digits;
    for (const std::string& part : hex)
        for (char c : part)
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                digits += c;
    if (digits.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = HexValue(digits[i]);
        const int low = HexValue(digits[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

// Each value must parse whole in base 10 into an int. A leading '-' is accepted, while '+', blanks
// and out-of-range numbers give nullopt. An empty list gives an empty vector, not nullopt.
std::optional<std::vector<int>> CIrCommand::ParseIntegers(const ArgList& values) {
    std::vector<int> numbers;
    for (const std::string& value : values) {
        int number = 0;
        const char* end = value.data() + value.size();
        const auto [last, error] = std::from_chars(value.data(), end, number);
        if (value.empty() || error != std::errc() || last != end)
            return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
}

// Even positions are marked '+' and odd ones '-', so {900, 450, 900} prints "+900 -450 +900".
std::string CIrCommand::Durations(const std::vector<std::uint32_t>& microseconds) {
    if (microseconds.empty())
        return "(none)";
    std::string text;
    for (std::size_t i = 0; i < microseconds.size(); ++i)
        text += CTextFormat::Printf("%s%c%u", i > 0 ? " " : "", i % 2 == 0 ? '+' : '-',
                                    microseconds[i]);
    return text;
}

int CIrCommand::Usage(std::ostream& err) const {
    err << "usage: tessaro-cli ir check TEXT...\n"
           "       tessaro-cli ir to-sif TEXT...\n"
           "       tessaro-cli ir from-sif HEX...\n"
           "       tessaro-cli ir timing TEXT... [--toggle]\n"
           "       tessaro-cli ir generate rc5 SYSTEM COMMAND\n"
           "       tessaro-cli ir generate rc5x SYSTEM COMMAND DATA\n"
           "       tessaro-cli ir generate rc6 SYSTEM COMMAND\n"
           "       tessaro-cli ir generate rc6a CUSTOMER SYSTEM COMMAND\n"
           "       tessaro-cli ir generate rc-mm MODE ADDRESS DATA\n"
           "       tessaro-cli ir encode PROTOCOL SCANCODE\n"
           "       tessaro-cli ir send TEXT... [--port PORT]\n"
           "       tessaro-cli ir learn [--port PORT]\n"
           "       tessaro-cli ir read FILE...\n"
           "       tessaro-cli ir import FILE... [--device-type NAME] [--brand NAME] "
           "[--data-source NAME]\n";
    return UsageError;
}

int CIrCommand::Check(const ArgList& words, std::ostream& out, std::ostream& err) const {
    std::string fault;
    if (!CIrCode::FromText(JoinWords(words), &fault)) {
        Error(err, "invalid IR code: " + fault);
        return Failure;
    }
    out << "valid\n";
    return Success;
}

// RIS_IR2SIF gives no reason, so the text is parsed again with CIrCode only to fill fault.
int CIrCommand::ToSif(const ArgList& words, std::ostream& out, std::ostream& err) const {
    std::vector<std::uint8_t> sif;
    std::string fault;
    const std::string text = JoinWords(words);
    if (!RIS_IR2SIF(text, sif)) {
        CIrCode::FromText(text, &fault);
        Error(err, "invalid IR code: " + fault);
        return Failure;
    }
    // Each byte prints as two lowercase hex digits, separated by single blanks.
    for (std::size_t i = 0; i < sif.size(); ++i)
        out << CTextFormat::Printf("%s%02x", i > 0 ? " " : "", unsigned{sif[i]});
    out << "\n";
    return Success;
}

int CIrCommand::FromSif(const ArgList& hex, std::ostream& out, std::ostream& err) const {
    const std::optional<std::vector<std::uint8_t>> bytes = ParseHex(hex);
    // Malformed hex is a usage error, while well-formed bytes that do not decode are a Failure.
    if (!bytes) {
        Error(err, "the bytes are not pairs of hex digits");
        return UsageError;
    }
    const std::string text = RIS_SIF2IR(*bytes);
    // An empty text from the decoder is taken as the refusal.
    if (text.empty()) {
        Error(err, "not a valid SIF");
        return Failure;
    }
    out << text << "\n";
    return Success;
}

int CIrCommand::Timing(ArgList words, std::ostream& out, std::ostream& err) const {
    // Only the first "--toggle" is removed; any further one stays among the code's words.
    const auto toggleFlag = std::find(words.begin(), words.end(), "--toggle");
    const bool toggle = toggleFlag != words.end();
    if (toggle)
        words.erase(toggleFlag);
    std::string fault;
    const std::optional<CIrCode> code = CIrCode::FromText(JoinWords(words), &fault);
    if (!code) {
        Error(err, "invalid IR code: " + fault);
        return Failure;
    }
    const CIrTiming timing = CIrTiming::FromCode(*code, toggle);
    // A carrier of 0 Hz is labelled unmodulated.
    out << "carrier: " << timing.GetCarrierHz() << " Hz"
        << (timing.GetCarrierHz() == 0 ? " (unmodulated)" : "") << "\n"
        << CTextFormat::Printf("period: %.3f us\n", timing.GetPeriodUs())
        << "once (us): " << Durations(timing.GetOnceMicroseconds()) << "\n"
        << "repeat (us): " << Durations(timing.GetRepeatMicroseconds()) << "\n";
    return Success;
}

int CIrCommand::Generate(const ArgList& args, std::ostream& out, std::ostream& err) const {
    const GeneratorKind* kind = args.empty() ? nullptr : FindKind(args[0]);
    // The argument count must be the kind's values plus one: "rc5x 1 2 3" needs 4.
    if (!kind || args.size() != kind->values + 1)
        return Usage(err);
    const std::optional<std::vector<int>> values = ParseIntegers({args.begin() + 1, args.end()});
    if (!values) {
        Error(err, "the values must be whole numbers");
        return UsageError;
    }
    const std::vector<int>& v = *values;
    // The check functions report a bad field through the prompt on err; any field other than None
    // ends with Failure.
    CCliPrompt prompt(err);
    CIrCodeGenerator::Generated generated;
    if (kind->rcmm) {
        const CIrCodeGenerator::RcmmValues rcmm = {v[0], v[1], v[2]};
        if (CIrCodeGenerator::CheckRcmm(rcmm, prompt) != CIrCodeGenerator::Field::None)
            return Failure;
        generated = CIrCodeGenerator::GenerateRcmm(rcmm);
    } else {
        CIrCodeGenerator::Rc56Values rc56;
        // rc6a fills the first three slots with CUSTOMER, SYSTEM and COMMAND. The others leave the
        // first slot 0, so "rc5 5 12" becomes {0, 5, 12, 0}, and only rc5x fills the fourth with
        // DATA.
        if (kind->mode == Mode::Rc6Mode6A)
            rc56 = {v[0], v[1], v[2], 0};
        else
            rc56 = {0, v[0], v[1], kind->values == 3 ? v[2] : 0};
        if (CIrCodeGenerator::CheckRc56(kind->mode, rc56, prompt) != CIrCodeGenerator::Field::None)
            return Failure;
        generated = CIrCodeGenerator::GenerateRc56(kind->mode, rc56);
    }
    out << generated.name << "\n" << CIrCodeGenerator::ToText(generated.words) << "\n";
    return Success;
}

// Encode, send, learn, read and import are routed before the emptiness check, so each of them
// handles its own empty arguments.
int CIrCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty())
        return Usage(err);
    const std::string& action = args[0];
    const ArgList rest(args.begin() + 1, args.end());
    if (action == "encode")
        return CIrEncodeCommand::Run(rest, out, err);
    // The remote's part: sending and learning.
    if (action == "send")
        return CIrDeviceActions::Send(rest, out, err);
    if (action == "learn")
        return CIrDeviceActions::Learn(rest, out, err);
    if (action == "read")
        return CIrReadCommand::Run(rest, out, err);
    if (action == "import")
        return CIrImportCommand::Run(rest, out, err);
    // The remaining actions all need at least one word, hex pair or value.
    if (rest.empty())
        return Usage(err);
    if (action == "check")
        return Check(rest, out, err);
    if (action == "to-sif")
        return ToSif(rest, out, err);
    if (action == "from-sif")
        return FromSif(rest, out, err);
    if (action == "timing")
        return Timing(rest, out, err);
    if (action == "generate")
        return Generate(rest, out, err);
    return Usage(err);
}

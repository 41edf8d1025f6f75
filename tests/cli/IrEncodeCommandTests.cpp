/*
 * Runs `ir encode` through the command-line fixture with a table of arguments, checking the exit
 * code and the start of the output. Exit code 1 means a scancode or protocol that is well formed
 * but not usable, and 2 means arguments that cannot be read. Separate tests check that hex and
 * decimal scancodes give the same code, and check the protocol listing.
 */
#include "CliFixture.h"

namespace {

struct EncodeCase {
    const char* name;
    std::vector<std::string> args; // after "ir encode"
    int exitCode;
    // Only a prefix is compared, and a non-empty output must end in a newline.
    const char* out; // the start of what the command writes; "" for nothing
    const char* err; // a part of its error output; "" for nothing
};

// Gives googletest the case name when it prints a parameter, instead of a dump of the struct's
// bytes.
void PrintTo(const EncodeCase& c, std::ostream* os) {
    *os << c.name;
}

class IrEncodeCommand : public CCliFixture, public testing::WithParamInterface<EncodeCase> {};
class IrEncodeCodes : public CCliFixture {};

TEST_P(IrEncodeCommand, AnswersWithExitCodeAndText) {
    const EncodeCase& c = GetParam();
    std::vector<std::string> args = {"ir", "encode"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CCliResult result = Run(args);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    // If the output is shorter than the expected prefix, substr returns the whole output and the
    // comparison fails.
    EXPECT_EQ(result.out.substr(0, std::string(c.out).size()), c.out);
    // An empty expected prefix means the output must be completely empty, not just start with
    // nothing.
    if (*c.out)
        EXPECT_EQ(result.out.back(), '\n');
    else
        EXPECT_EQ(result.out, "");
    if (*c.err)
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    else
        EXPECT_EQ(result.err, "");
}

// NEC address 4, command 8 at 38 kHz (carrier word 0x6d): 34 pairs once, the 2-pair repeat
// mark held; a 9 ms + 4.5 ms lead-in and 562.5 us bursts.
const char* const NecStart = "0000 006d 0022 0002 0156 00ab 00";

// The name generator uses each case's name, so the names must stay unique and valid as
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, IrEncodeCommand,
    testing::Values(
        EncodeCase{"hex", {"nec", "0x0408"}, 0, NecStart, ""},
        EncodeCase{"upperHex", {"NEC", "0X0408"}, 0, NecStart, ""},
        EncodeCase{"decimal", {"nec", "1032"}, 0, NecStart, ""},
        EncodeCase{"rc5", {"rc-5", "0x0510"}, 0, "5000 0000 0000 0001 0005 0010\n", ""},
        EncodeCase{"unknownProtocol",
                   {"rc-7", "1"},
                   1,
                   "",
                   "unknown IR protocol \"rc-7\"; known: nec, necx, nec32, rc-5,"},
        EncodeCase{"outOfRange",
                   {"rc-5", "0x80"},
                   1,
                   "",
                   "scancode 0x80 is out of range for rc-5: 0x0000-0x1f7f (system 0-31"},
        EncodeCase{"notANumber", {"nec", "12x"}, 2, "", "scancode '12x'"},
        EncodeCase{"negative", {"nec", "-1"}, 2, "", "scancode '-1'"},
        EncodeCase{"bareHexPrefix", {"nec", "0x"}, 2, "", "scancode '0x'"},
        EncodeCase{"above64Bits", {"kaseikyo", "0x10000000000000000"}, 2, "", "scancode"},
        EncodeCase{"missingScancode", {"nec"}, 2, "", "ir encode PROTOCOL SCANCODE"},
        EncodeCase{"extraArgument", {"nec", "1", "2"}, 2, "", "ir encode PROTOCOL SCANCODE"},
        EncodeCase{"listWithMore", {"--list", "nec"}, 2, "", "ir encode --list"}),
    [](const testing::TestParamInfo<EncodeCase>& info) { return std::string(info.param.name); });

TEST_F(IrEncodeCodes, HexAndDecimalGiveOneCode) {
    const CCliResult hex = Run({"ir", "encode", "sony-12", "0x010015"});
    // 65557 = 0x010015 = 65536 + 21.
    const CCliResult decimal = Run({"ir", "encode", "sony-12", "65557"});
    EXPECT_EQ(hex.exitCode, 0);
    EXPECT_EQ(hex.out, decimal.out);
    EXPECT_EQ(hex.out.substr(0, 20), "0000 0068 001a 000d "); // 40 kHz, two frames, then one held
}

TEST_F(IrEncodeCodes, ListsEachProtocolWithItsRange) {
    const CCliResult result = Run({"ir", "encode", "--list"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    // Each line is the protocol name, a tab, then its range with the fields explained, and nec
    // comes first.
    const std::string first =
        "nec\t0x00000000-0xffffffff (address 0-255 in bits 8-15, command 0-255 in bits 0-7; ";
    EXPECT_EQ(result.out.substr(0, first.size()), first);
    EXPECT_NE(result.out.find("\nrc-5\t0x0000-0x1f7f (system 0-31 in bits 8-12, command 0-127 "
                              "in bits 0-6)\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\npanasonic\t"), std::string::npos) << result.out;
}

} // namespace

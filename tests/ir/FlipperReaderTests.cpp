/*
 * Tests CFlipperReader, which reads a key-value IR signals file into a CIrFileCodes and files
 * every code under the given remote. A parsed entry must give the same text that CIrEncoder gives
 * for the matching encoder and scancode. A raw entry must give the text that CIrBurstCode builds
 * from its carrier and durations. An entry that cannot be sent becomes a problem with a kind and
 * the line of its name, and reading goes on. A file that cannot be read at all sets one error and
 * its line.
 */
#include "FlipperReader.h"
#include "IrBurstCode.h"
#include "IrCode.h"
#include "IrEncoder.h"
#include "IrFileCodes.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Refusal = CIrFileCodes::Refusal;

// Reads into a fresh CIrFileCodes each time, so codes, problems and errors from earlier reads
// never mix in. Every code is filed under the remote "tv".
CIrFileCodes Read(const std::string& text) {
    CIrFileCodes codes;
    CFlipperReader::Read(text, "tv", codes);
    return codes;
}

std::string Parsed(const char* protocol, const char* address, const char* command) {
    return std::string("Filetype: IR signals file\nVersion: 1\n# \nname: Key\ntype: parsed\n") +
           "protocol: " + protocol + "\naddress: " + address + "\ncommand: " + command + "\n";
}

struct ParsedCase {
    const char* label;
    const char* protocol;
    const char* address;
    const char* command;
    // The encoder name passed to CIrEncoder::Encode, and the scancode that the file's address and
    // command bytes must map to.
    const char* encoder;
    std::uint64_t scancode;
};

class FlipperParsed : public testing::TestWithParam<ParsedCase> {};

// The test compares through ToText, so each case only needs to state the mapping and never the
// pulse text.
TEST_P(FlipperParsed, GoesThroughTheEncoderWithTheKernelsLayout) {
    const ParsedCase& c = GetParam();
    const CIrFileCodes codes = Read(Parsed(c.protocol, c.address, c.command));
    // On failure, the message shows the first problem's reason, or the file error when there is no
    // problem.
    ASSERT_EQ(codes.GetCodes().size(), 1u)
        << (codes.GetProblems().empty() ? codes.GetError() : codes.GetProblems()[0].reason);
    EXPECT_EQ(codes.GetCodes()[0].remote, "tv");
    EXPECT_EQ(codes.GetCodes()[0].function, "Key");
    EXPECT_EQ(codes.GetCodes()[0].line, 4);
    const std::optional<CIrCode> expected = CIrEncoder::Encode(c.encoder, c.scancode);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(codes.GetCodes()[0].text, expected->ToText());
}

// NEC address 04 and command 08 give 0x0408. When the second command byte is the inverse of the
// first (F7 for 08), the case expects the 24-bit necx. When it is not (12), the case expects nec32
// with all four bytes. SIRC puts the address above a zero byte and the command: 0x01, 0x15 give
// 0x010015. For SIRC20, A5 01 is 0x1A5, which splits into a low 5 bits of 0x05 and an upper 8 bits
// of 0x0D.
INSTANTIATE_TEST_SUITE_P(
    Protocols, FlipperParsed,
    testing::Values(
        ParsedCase{"Nec", "NEC", "04 00 00 00", "08 00 00 00", "nec", 0x0408},
        // The first-sent address byte comes first in the file and lands in bits 16-23.
        ParsedCase{"NecExtended", "NECext", "04 F5 00 00", "08 F7 00 00", "necx", 0x04f508},
        ParsedCase{"NecExtendedFull", "NECext", "04 F5 00 00", "08 12 00 00", "nec32", 0xf5041208},
        ParsedCase{"Samsung", "Samsung32", "07 00 00 00", "02 00 00 00", "samsung32", 0x0702},
        ParsedCase{"Rc5", "RC5", "1E 00 00 00", "0C 00 00 00", "rc-5", 0x1e0c},
        ParsedCase{"Rc5Extended", "RC5X", "05 00 00 00", "45 00 00 00", "rc-5", 0x0545},
        ParsedCase{"Rc6", "RC6", "00 00 00 00", "0C 00 00 00", "rc-6-0", 0x000c},
        ParsedCase{"Sirc", "SIRC", "01 00 00 00", "15 00 00 00", "sony-12", 0x010015},
        ParsedCase{"Sirc15", "SIRC15", "97 00 00 00", "15 00 00 00", "sony-15", 0x970015},
        // 13 address bits: 5 of the device, then 8 extended.
        ParsedCase{"Sirc20", "SIRC20", "A5 01 00 00", "15 00 00 00", "sony-20", 0x050d15},
        // Panasonic device 0x80, subdevice 0x3d, function 0xbd: vendor 0x2002, the genres
        // 8 and 13, command 0x3d3 and id 2 in Kaseikyo's fields.
        ParsedCase{"Kaseikyo", "Kaseikyo", "8D 02 20 02", "D3 03 00 00", "panasonic", 0x803dbd}),
    [](const testing::TestParamInfo<ParsedCase>& info) { return info.param.label; });

// Uses CRLF line endings. The raw data becomes a repeat sequence with no once part, and duty_cycle
// must leave the text unchanged.
TEST(FlipperReader, RawEntriesKeepTheirCarrierAndDurations) {
    const CIrFileCodes codes = Read("Filetype: IR signals file\r\nVersion: 1\r\n"
                                    "name: Power\r\ntype: raw\r\nfrequency: 40000\r\n"
                                    "duty_cycle: 0.330000\r\ndata: 2400 600 1200 600 600\r\n");
    ASSERT_EQ(codes.GetCodes().size(), 1u) << codes.GetError();
    EXPECT_EQ(codes.GetCodes()[0].text,
              CIrBurstCode::FromMicroseconds(40000, {}, {2400, 600, 1200, 600, 600}).text);
}

// Five entries. A names an unknown protocol (Unsupported). B's address has a second byte that
// plain NEC cannot carry (OutOfRange). C has no command and D has a duration that is not a number
// (both Malformed). Only E gives a code. None of these stops the read, so no file error is set.
TEST(FlipperReader, RefusesWhatCannotBeSentEntryByEntry) {
    const CIrFileCodes codes = Read(R"(Filetype: IR library file
Version: 1
name: A
type: parsed
protocol: NEC42
address: 04 00 00 00
command: 08 00 00 00
name: B
type: parsed
protocol: NEC
address: 04 01 00 00
command: 08 00 00 00
name: C
type: parsed
protocol: RC6
address: 04 00 00 00
name: D
type: raw
frequency: 38000
data: 100 abc
name: E
type: parsed
protocol: SIRC
address: 01 00 00 00
command: 15 00 00 00
)");
    ASSERT_FALSE(codes.HasError()) << codes.GetError();
    EXPECT_EQ(codes.GetCodes().size(), 1u);
    // Kinds and lines follow entry order. Each line is the line of that entry's name key: 3, 8, 13
    // and 17.
    const Refusal kinds[] = {Refusal::Unsupported, Refusal::OutOfRange, Refusal::Malformed,
                             Refusal::Malformed};
    const int lines[] = {3, 8, 13, 17};
    ASSERT_EQ(codes.GetProblems().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(codes.GetProblems()[i].kind, kinds[i]) << i;
        EXPECT_EQ(codes.GetProblems()[i].line, lines[i]) << i;
    }
    EXPECT_EQ(codes.GetProblems()[0].reason, "the protocol \"NEC42\" has no encoder here");
}

// A line with no colon ends the read with an error at that line, and a header with no entries is
// also an error. Recognises skips blank and whitespace-only lines before the Filetype line, and
// another Filetype value is not recognised.
TEST(FlipperReader, ABrokenFileNamesTheLine) {
    CIrFileCodes codes = Read("Filetype: IR signals file\nVersion: 1\nname: A\ngarbage\n");
    EXPECT_EQ(codes.GetErrorLine(), 4);
    EXPECT_EQ(codes.GetError(), "a line that is not \"key: value\"");
    codes = Read("Filetype: IR signals file\nVersion: 1\n");
    EXPECT_EQ(codes.GetError(), "no entries in the file");
    EXPECT_TRUE(CFlipperReader::Recognises("\n  \nFiletype: IR signals file\n"));
    EXPECT_FALSE(CFlipperReader::Recognises("Filetype: Flipper SubGhz Key File\n"));
}

} // namespace

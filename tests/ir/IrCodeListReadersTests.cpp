/*
 * Checks the two list readers that fill a CIrFileCodes. CIrdbCsvReader turns rows of protocol,
 * device, subdevice and function numbers into encoder scancodes, and CRawHexListReader takes hex
 * codes, either bare or after a name. Usable rows go to GetCodes with their function, remote and
 * line. Rows a reader can't use go to GetProblems with a Refusal kind and a reason. A row that
 * breaks the format sets the error and its line.
 */
#include "IrCode.h"
#include "IrEncoder.h"
#include "IrFileCodes.h"
#include "IrdbCsvReader.h"
#include "RawHexListReader.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Refusal = CIrFileCodes::Refusal;

// Builds the expected text through the encoder itself, so each expectation pins only the scancode
// layout. A failed encoding fails the test and yields an empty string.
std::string Encoded(const char* protocol, std::uint64_t scancode) {
    const std::optional<CIrCode> code = CIrEncoder::Encode(protocol, scancode);
    EXPECT_TRUE(code.has_value()) << protocol;
    return code ? code->ToText() : std::string();
}

TEST(IrdbCsvReader, MapsEachRowsNumbersToTheEncodersLayout) {
    const std::string text = "functionname,protocol,device,subdevice,function\n"
                             "POWER,NEC1,4,-1,8\n"
                             "\"VOL,UP\",NEC1,4,251,2\n" // the inverse: plain NEC
                             "INPUT,NEC2,4,1,3\n"
                             "MENU,NECx2,7,-1,26\n"
                             "PLAY,Sony12,1,-1,21\n"
                             "STOP,Sony20,26,73,21\n"
                             "OK,RC5,30,-1,12\n"
                             "EXIT,RC6,0,-1,12\n"
                             "GUIDE,Panasonic,128,61,189\n"
                             "RED,Denon,1,-1,2\n";
    CIrFileCodes codes;
    CIrdbCsvReader::Read(text, "tv", codes);
    ASSERT_FALSE(codes.HasError()) << codes.GetError();
    // The numbers pack as bytes: STOP's 26, 73, 21 become 0x1a4915. A subdevice of -1 leaves NEC1
    // as plain NEC (0x0408), but NECx2 repeats the device (MENU 7 becomes 0x07071a). RED is
    // missing here because Denon has no encoder.
    const std::pair<const char*, std::string> expected[] = {
        {"POWER", Encoded("nec", 0x0408)},        {"VOL,UP", Encoded("nec", 0x0402)},
        {"INPUT", Encoded("necx", 0x040103)},     {"MENU", Encoded("necx", 0x07071a)},
        {"PLAY", Encoded("sony-12", 0x010015)},   {"STOP", Encoded("sony-20", 0x1a4915)},
        {"OK", Encoded("rc-5", 0x1e0c)},          {"EXIT", Encoded("rc-6-0", 0x000c)},
        {"GUIDE", Encoded("panasonic", 0x803dbd)}};
    ASSERT_EQ(codes.GetCodes().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(codes.GetCodes()[i].function, expected[i].first);
        EXPECT_EQ(codes.GetCodes()[i].text, expected[i].second) << expected[i].first;
        EXPECT_EQ(codes.GetCodes()[i].line, static_cast<int>(i) + 2);
        EXPECT_EQ(codes.GetCodes()[i].remote, "tv");
    }
    ASSERT_EQ(codes.GetProblems().size(), 1u);
    EXPECT_EQ(codes.GetProblems()[0].kind, Refusal::Unsupported);
    EXPECT_EQ(codes.GetProblems()[0].reason, "the protocol \"Denon\" has no encoder here");
}

TEST(IrdbCsvReader, RefusesRowsOutOfRangeAndStopsAtABrokenRow) {
    CIrFileCodes codes;
    CIrdbCsvReader::Read("POWER,NEC1,300,-1,8\nMUTE,NEC1,4,-1\n", "tv", codes);
    ASSERT_EQ(codes.GetProblems().size(), 1u);
    EXPECT_EQ(codes.GetProblems()[0].kind, Refusal::OutOfRange);
    EXPECT_TRUE(codes.HasError());
    EXPECT_EQ(codes.GetErrorLine(), 2);
    EXPECT_TRUE(CIrdbCsvReader::Recognises("\nPOWER,NEC1,4,-1,8\n"));
    EXPECT_FALSE(CIrdbCsvReader::Recognises("POWER,0000 006d 0000 0001 0010 0020\n"));
}

TEST(RawHexListReader, ReadsBareCodesAndNamedOnesInAnyCase) {
    const std::string text = "# published codes\n"
                             "name,code\n"
                             "Power,\"0000 006D 0000 0001 0010  0020\"\n"
                             "\n"
                             "0000 006d 0000 0001 0011 0021\n"
                             "Mute,0000 006d 0000 0002 0010 0020\n"
                             "0000 006d 0000 0001 0012 0022\r\n";
    CIrFileCodes codes;
    CRawHexListReader::Read(text, "amp", codes);
    ASSERT_FALSE(codes.HasError()) << codes.GetError();
    // Comment, header and blank lines yield nothing. Power's quoted code comes out with its double
    // blank collapsed and its digits in small letters, and the two bare codes get numbered names.
    ASSERT_EQ(codes.GetCodes().size(), 3u);
    EXPECT_EQ(codes.GetCodes()[0].function, "Power");
    EXPECT_EQ(codes.GetCodes()[0].text, "0000 006d 0000 0001 0010 0020");
    EXPECT_EQ(codes.GetCodes()[1].function, "Code 1");
    EXPECT_EQ(codes.GetCodes()[1].line, 5);
    EXPECT_EQ(codes.GetCodes()[2].function, "Code 2");
    ASSERT_EQ(codes.GetProblems().size(), 1u);
    EXPECT_EQ(codes.GetProblems()[0].function, "Mute");
    EXPECT_EQ(codes.GetProblems()[0].kind, Refusal::Malformed);
    // The third and fourth words count pairs, 0 and 2, so Mute promises 4 + 2 × 2 = 8 words but
    // gives 6.
    EXPECT_EQ(codes.GetProblems()[0].reason, "6 words where the counts promise 8");
}

TEST(RawHexListReader, RecognisesOnlyCodes) {
    EXPECT_TRUE(CRawHexListReader::Recognises("name,code\n0000 006d 0000 0001 0010 0020\n"));
    EXPECT_FALSE(CRawHexListReader::Recognises("hello\nworld\n"));
    EXPECT_FALSE(CRawHexListReader::Recognises(""));
    CIrFileCodes codes;
    // Both lines become problems rather than an error: the short "0000 006d" and the plain text.
    CRawHexListReader::Read("0000 006d\nnot a code\n", "x", codes);
    EXPECT_EQ(codes.GetProblems().size(), 2u);
    EXPECT_EQ(codes.GetProblems()[1].reason, "the line is neither a code nor \"name,code\"");
}

} // namespace

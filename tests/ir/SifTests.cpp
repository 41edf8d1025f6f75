/*
 * Tests the conversion between IR text codes and SIF bytes, which are a magic byte, a version
 * byte, the code's 16-bit words in little-endian order and a trailing CRC-32/MPEG-2. RIS_IR2SIF
 * encodes text, RIS_SIF2IR decodes bytes back to canonical lower-case text, and RIS_IsSIFvalid or
 * CSifCodec::Decode check the bytes. SifOf gives each test its starting bytes. Reseal recomputes
 * the checksum after a deliberate edit, so the test reaches the checks made after the checksum.
 */
#include "Crc32Mpeg2.h"
#include "IrCode.h"
#include "RisLibrary.h"
#include "SifCodec.h"

#include <gtest/gtest.h>

namespace {

// Records a test failure naming the text if encoding is refused; a refused encoding leaves the
// vector empty, so the caller then gets no bytes.
std::vector<std::uint8_t> SifOf(const std::string& text) {
    std::vector<std::uint8_t> sif;
    EXPECT_TRUE(RIS_IR2SIF(text, sif)) << text;
    return sif;
}

// Sets the trailing checksum to match the bytes before it, so a test can reach the checks
// made after it.
void Reseal(std::vector<std::uint8_t>& sif) {
    // The caller must pass at least four bytes, because the last four hold the checksum and the
    // body is everything before them.
    const std::size_t body = sif.size() - 4;
    const std::uint32_t crc = CCrc32Mpeg2::Compute(sif.data(), body);
    // Writes the checksum low byte first, the same order the encoder uses.
    for (std::size_t i = 0; i < 4; ++i)
        sif[body + i] = static_cast<std::uint8_t>(crc >> (8 * i));
}

// Texts already in canonical form (four lower-case hex digits per word, single spaces), so
// decoding must reproduce them character for character.
const char* const CanonicalTexts[] = {
    "5000 0000 0000 0001 0005 000c",
    "5000 0073 0000 0001 001f 007f",
    "5001 0000 0000 0002 001f 007f 003f 0000",
    "6000 0000 0000 0001 00ff 00ff",
    "0000 006d 0001 0001 0010 0020 0030 ffff",
    "0100 0073 0000 0001 0010 0020",
    "0000 0073 0008 0000 000f 000a 0006 0010 0006 0016 0006 001c 0006 001c 0006 001c 0006 "
    "001c 0006 007a",
};

TEST(Sif, LaysOutMagicVersionLittleEndianWordsAndChecksum) {
    const std::vector<std::uint8_t> expected = {
        0x53, 0x01,                                     // magic, version
        0x00, 0x50, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, // 5000 0000 0000 0001
        0x05, 0x00, 0x0c, 0x00,                         // system 5, command 12
        0x0f, 0x87, 0x40, 0xb0};                        // CRC-32/MPEG-2, low byte first
    EXPECT_EQ(SifOf("5000 0000 0000 0001 0005 000c"), expected);
}

TEST(Sif, CanonicalTextsComeBackUnchanged) {
    for (const char* text : CanonicalTexts) {
        const std::vector<std::uint8_t> sif = SifOf(text);
        EXPECT_TRUE(RIS_IsSIFvalid(sif)) << text;
        EXPECT_EQ(RIS_SIF2IR(sif), text);
    }
}

TEST(Sif, CapitalsComeBackInCanonicalLowerCase) {
    EXPECT_EQ(RIS_SIF2IR(SifOf("0000 006D 0000 0001 00AB 00CD")), "0000 006d 0000 0001 00ab 00cd");
}

// The fourth word, 0100, asks for 256 pairs, which is 512 data words; the size is 2 header bytes,
// plus 516 words of 2 bytes each, plus 4 checksum bytes, which is 1038 bytes.
TEST(Sif, LargestCodeFitsAndComesBack) {
    std::string text = "0000 0073 0000 0100";
    for (int i = 0; i < 512; ++i)
        text += " 0123";
    const std::vector<std::uint8_t> sif = SifOf(text);
    EXPECT_EQ(sif.size(), 2u + 2 * 516 + 4);
    EXPECT_EQ(RIS_SIF2IR(sif), text);
}

TEST(Sif, InvalidTextGivesNoBytes) {
    std::vector<std::uint8_t> sif = {1, 2, 3};
    // The output is cleared even though it started with three bytes, so a refused call never
    // leaves stale data behind.
    EXPECT_FALSE(RIS_IR2SIF("5000 0000 0000 0001 0020 000c", sif)); // system 32
    EXPECT_TRUE(sif.empty());
    EXPECT_FALSE(RIS_IR2SIF("", sif));
    EXPECT_TRUE(sif.empty());
}

// Flips the low bit, the high bit and every bit of each byte in turn; none of these may pass
// validation or decode to any text.
TEST(Sif, EveryDamagedByteIsRefused) {
    for (const char* text : CanonicalTexts) {
        const std::vector<std::uint8_t> good = SifOf(text);
        for (std::size_t i = 0; i < good.size(); ++i) {
            for (std::uint8_t flip : {0x01, 0x80, 0xff}) {
                std::vector<std::uint8_t> bad = good;
                bad[i] ^= flip;
                EXPECT_FALSE(RIS_IsSIFvalid(bad)) << text << " byte " << i;
                EXPECT_EQ(RIS_SIF2IR(bad), "");
            }
        }
    }
}

// Every shorter prefix, down to length zero, must be refused.
TEST(Sif, TruncatedOrExtendedBytesAreRefused) {
    const std::vector<std::uint8_t> good = SifOf(CanonicalTexts[2]);
    for (std::size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE(RIS_IsSIFvalid(good.data(), length)) << length;
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    EXPECT_FALSE(RIS_IsSIFvalid(longer));
    // The extra byte is refused even under a correct checksum, so the length is checked against
    // what the code's words require and not only against the checksum.
    Reseal(longer); // a checksum over the extra byte does not make it right
    EXPECT_FALSE(RIS_IsSIFvalid(longer));
    // A null pointer with a non-zero length is refused by both calls instead of being read.
    EXPECT_FALSE(RIS_IsSIFvalid(nullptr, good.size()));
    EXPECT_EQ(RIS_SIF2IR(nullptr, good.size()), "");
}

// Names the case, gives the byte offset to overwrite, the value to put there, and a fragment the
// decoder's fault text must contain.
struct ResealedCase {
    const char* label;
    std::size_t offset;
    std::uint8_t value;
    const char* faultPart;
};

class SifResealed : public testing::TestWithParam<ResealedCase> {};

// Damage behind a matching checksum is still found.
TEST_P(SifResealed, IsRefusedForWhatItSays) {
    const ResealedCase& c = GetParam();
    std::vector<std::uint8_t> sif = SifOf("5000 0000 0000 0001 0005 000c");
    sif[c.offset] = c.value;
    Reseal(sif);
    std::string fault;
    // Decode yields no value on failure and writes its reason into the fault string.
    EXPECT_FALSE(CSifCodec::Decode(sif, &fault).has_value());
    EXPECT_NE(fault.find(c.faultPart), std::string::npos) << "fault was: " << fault;
    EXPECT_FALSE(RIS_IsSIFvalid(sif));
}

// Offset 3 is the high byte of the first word, so 0x61 makes it 6100; offset 10 is the low byte of
// the fifth word, so 0x20 makes the system 32; offset 8 changes a count word to 2.
INSTANTIATE_TEST_SUITE_P(Cases, SifResealed,
                         testing::Values(ResealedCase{"Magic", 0, 0x54, "magic"},
                                         ResealedCase{"Version", 1, 0x02, "unknown SIF version 2"},
                                         ResealedCase{"RepeatCount", 8, 0x02, "the counts promise"},
                                         ResealedCase{"Format", 3, 0x61, "unknown format 6100"},
                                         ResealedCase{"SystemRange", 10, 0x20, "system 32"}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace

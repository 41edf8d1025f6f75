#include "IrCode.h"
#include "IrCodeGenerator.h"
#include "IrEncoder.h"
#include "IrTiming.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace {

using Mode = CIrCodeGenerator::Mode;

// A field of a frame, sent least significant bit first.
struct Field {
    std::uint64_t value;
    int bits;
};

// How a pulse-distance frame carries its bits: in the length of the off time after each burst
// (NEC, JVC, Samsung, Sharp, Kaseikyo) or in the length of the burst (Sony).
enum class Coding { Space, Mark };
enum class Part { Once, Repeat };

// Published timing in microseconds: the durations that open a part, on and off in turn, and
// its whole length (0: unchecked); a part without durations is checked to be empty.
struct PartTiming {
    std::vector<double> start;
    double total;
};

// Where the data bits are and how they read: the part, the durations before the first bit,
// and the fields in the order sent (none: unchecked).
struct BitsAt {
    Part part;
    Coding coding;
    std::size_t lead;
    std::vector<Field> fields;
};

struct TimingCase {
    const char* protocol;
    std::uint64_t scancode;
    std::uint32_t carrierHz;
    PartTiming once;
    PartTiming repeat;
    BitsAt bits;
};

const PartTiming NecRepeat = {{9000, 2250, 562.5}, 108000};

const TimingCase TimingCases[] = {
    // NEC address 0x04, command 0x08: 9 ms + 4.5 ms lead-in, 562.5 us bursts, a 1 is 1687.5 us
    // off, frames every 108 ms; held, the repeat mark 9 ms + 2.25 ms + 562.5 us.
    {"nec",
     0x0408,
     38000,
     {{9000, 4500, 562.5, 562.5, 562.5, 562.5, 562.5, 1687.5}, 108000},
     NecRepeat,
     {Part::Once, Coding::Space, 2, {{0x04, 8}, {0xfb, 8}, {0x08, 8}, {0xf7, 8}}}},
    // Extended NEC: both address bytes as given, bits 16-23 sent first.
    {"necx",
     0x123456,
     38000,
     {{9000, 4500, 562.5, 562.5, 562.5, 1687.5}, 108000},
     NecRepeat,
     {Part::Once, Coding::Space, 2, {{0x12, 8}, {0x34, 8}, {0x56, 8}, {0xa9, 8}}}},
    // 32-bit NEC in the kernel's order 0xaaAAccCC: AA sent first, then aa, CC, cc.
    {"nec32",
     0x78563412,
     38000,
     {{9000, 4500}, 108000},
     NecRepeat,
     {Part::Once, Coding::Space, 2, {{0x56, 8}, {0x78, 8}, {0x12, 8}, {0x34, 8}}}},
    // Samsung TV power (address 7, command 2): 4.5 ms + 4.5 ms lead-in, 560 us bursts, the
    // address twice, the whole frame again every 108 ms.
    {"samsung32",
     0x0702,
     38000,
     {{}, 0},
     {{4500, 4500, 560, 1690, 560, 1690}, 108000},
     {Part::Repeat, Coding::Space, 2, {{0x07, 8}, {0x07, 8}, {0x02, 8}, {0xfd, 8}}}},
    // Sony TV power (device 1, function 0x15, received as 0xa90): 40 kHz, 2.4 ms lead-in, a 1
    // is a 1.2 ms burst, a 0 a 600 us burst, 600 us off; frames start every 45 ms, and a key
    // sends at least three.
    {"sony-12",
     0x010015,
     40000,
     {{2400, 600, 1200, 600, 600, 600, 1200, 600}, 90000},
     {{2400, 600, 1200, 600, 600, 600, 1200, 600}, 45000},
     {Part::Repeat, Coding::Mark, 2, {{0x15, 7}, {0x01, 5}}}},
    {"sony-15",
     0x1a0015,
     40000,
     {{2400, 600, 1200, 600}, 90000},
     {{2400, 600, 1200, 600}, 45000},
     {Part::Repeat, Coding::Mark, 2, {{0x15, 7}, {0x1a, 8}}}},
    // Sony 20 bits: function, device, then the extended (subdevice) byte.
    {"sony-20",
     0x1a2b3c,
     40000,
     {{2400, 600, 600, 600}, 90000},
     {{2400, 600, 600, 600}, 45000},
     {Part::Repeat, Coding::Mark, 2, {{0x3c, 7}, {0x1a, 5}, {0x2b, 8}}}},
    // JVC: 8.4 ms + 4.2 ms lead-in only before the first frame, 525 us bursts, a 1 is 1575 us
    // off, 23.625 ms after the trailing burst; held, frames without lead-in.
    {"jvc",
     0x0317,
     38000,
     {{8400, 4200, 525, 1575, 525, 1575, 525, 525}, 59850},
     {{525, 1575}, 47250},
     {Part::Once, Coding::Space, 2, {{0x03, 8}, {0x17, 8}}}},
    // Sanyo: NEC's timing with a 13-bit address and its inverse.
    {"sanyo",
     0x1abc12,
     38000,
     {{9000, 4500, 562.5, 562.5, 562.5, 562.5, 562.5, 1687.5}, 108000},
     NecRepeat,
     {Part::Once, Coding::Space, 2, {{0x1abc, 13}, {0x0543, 13}, {0x12, 8}, {0xed, 8}}}},
    // Sharp address 1, command 2: 320 us bursts, bits of 1 ms and 2 ms, expansion and check
    // bits 1 0; 40 ms later the same with the command and those two bits inverted.
    {"sharp",
     0x0102,
     38000,
     {{}, 0},
     {{320, 1680, 320, 680}, 122640},
     {Part::Repeat,
      Coding::Space,
      0,
      {{1, 5}, {0x02, 8}, {1, 1}, {0, 1}, {1, 5}, {0xfd, 8}, {0, 1}, {1, 1}}}},
    // Panasonic (Kaseikyo, 37 kHz, 432 us unit): 3456 + 1728 us lead-in, a 1 is 1296 us off,
    // 74.736 ms after the trailing burst. The TV's power key: maker 0x02 0x20, 0x80 0x00 0x3d
    // and the check byte 0xbd.
    {"kaseikyo",
     0x022080003dbd,
     37000,
     {{}, 0},
     {{3456, 1728, 432, 432, 432, 1296}, 133920},
     {Part::Repeat,
      Coding::Space,
      2,
      {{0x02, 8}, {0x20, 8}, {0x80, 8}, {0x00, 8}, {0x3d, 8}, {0xbd, 8}}}},
    // RC6 mode 6A, 20 bits: 444 us units, a 6 + 2 unit leader, start bit, mode 110, a trailer
    // bit of double length, frames every 106.7 ms.
    {"rc-6-6a-20",
     0x12345,
     36000,
     {{}, 0},
     {{2666, 889, 444, 444, 444, 444, 444, 889, 444, 889, 889}, 106667},
     {Part::Repeat, Coding::Space, 0, {}}},
    // Streamzap's RC5: 889 us half-bits at 36 kHz, the off half of the start bit not sent,
    // frames every 113.8 ms.
    {"rc-5-sz",
     0x28c0,
     36000,
     {{}, 0},
     {{889, 889, 1778, 1778}, 113778},
     {Part::Repeat, Coding::Space, 0, {}}},
    // RC-MM 24 bits: 416.7 + 277.8 us header, 166.7 us bursts, the off time 277.8 us plus
    // 166.7 us per value of each 2-bit symbol (0x123456 = 00 01 00 10 00 11 ...).
    {"rc-mm-24",
     0x123456,
     36000,
     {{416.7, 277.8, 166.7, 277.8, 166.7, 444.4, 166.7, 277.8, 166.7, 611.1, 166.7, 277.8, 166.7,
       777.8},
      0},
     {{}, 0},
     {Part::Once, Coding::Space, 0, {}}},
};

void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.protocol << " " << c.scancode;
}

class IrEncoderTiming : public testing::TestWithParam<TimingCase> {};

// Within a carrier period (each edge falls on one) or 0.2 % of a long pause.
bool Near(double actual, double expected) {
    return std::abs(actual - expected) <= std::max(30.0, expected * 0.002);
}

void ExpectPart(const std::vector<std::uint32_t>& actual, const PartTiming& expected,
                const char* part) {
    if (expected.start.empty()) {
        EXPECT_TRUE(actual.empty()) << part << " part not empty";
        return;
    }
    ASSERT_GE(actual.size(), expected.start.size()) << part;
    for (std::size_t i = 0; i < expected.start.size(); ++i)
        EXPECT_TRUE(Near(actual[i], expected.start[i]))
            << part << " duration " << i << ": " << actual[i] << " us, expected "
            << expected.start[i];
    const double total = std::accumulate(actual.begin(), actual.end(), 0.0);
    if (expected.total != 0) {
        EXPECT_TRUE(Near(total, expected.total))
            << part << " lasts " << total << " us, expected " << expected.total;
    }
}

// The bits of a pulse-distance part after its lead-in, in the order sent; an off time of more
// than 10 ms ends a frame (or half a frame) and carries no bit.
std::string SentBits(const std::vector<std::uint32_t>& us, std::size_t lead, Coding coding) {
    std::string bits;
    for (std::size_t i = lead; i + 1 < us.size(); i += 2) {
        if (coding == Coding::Space && us[i + 1] > 10000)
            continue;
        const double threshold = coding == Coding::Space ? 1000 : 900;
        bits += (coding == Coding::Space ? us[i + 1] : us[i]) > threshold ? '1' : '0';
    }
    return bits;
}

std::string FieldBits(const std::vector<Field>& fields) {
    std::string bits;
    for (const Field& field : fields)
        for (int i = 0; i < field.bits; ++i)
            bits += ((field.value >> i) & 1u) != 0 ? '1' : '0';
    return bits;
}

TEST_P(IrEncoderTiming, FollowsThePublishedTiming) {
    const TimingCase& c = GetParam();
    std::string fault;
    const std::optional<CIrCode> code = CIrEncoder::Encode(c.protocol, c.scancode, &fault);
    ASSERT_TRUE(code) << fault;
    ASSERT_TRUE(CIrCode::FromText(code->ToText())) << code->ToText();
    const CIrTiming timing = CIrTiming::FromCode(*code);
    EXPECT_NEAR(timing.GetCarrierHz(), c.carrierHz, c.carrierHz * 0.01);
    const std::vector<std::uint32_t> once = timing.GetOnceMicroseconds();
    const std::vector<std::uint32_t> repeat = timing.GetRepeatMicroseconds();
    ExpectPart(once, c.once, "once");
    ExpectPart(repeat, c.repeat, "repeat");
    if (!c.bits.fields.empty()) {
        const auto& part = c.bits.part == Part::Once ? once : repeat;
        EXPECT_EQ(SentBits(part, c.bits.lead, c.bits.coding), FieldBits(c.bits.fields));
    }
}

INSTANTIATE_TEST_SUITE_P(Protocols, IrEncoderTiming, testing::ValuesIn(TimingCases),
                         [](const testing::TestParamInfo<TimingCase>& info) {
                             std::string name;
                             for (char c : std::string(info.param.protocol))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

std::string Text(std::string_view protocol, std::uint64_t scancode) {
    std::string fault;
    const std::optional<CIrCode> code = CIrEncoder::Encode(protocol, scancode, &fault);
    EXPECT_TRUE(code) << protocol << ": " << fault;
    return code ? code->ToText() : std::string();
}

std::string Generated(Mode mode, CIrCodeGenerator::Rc56Values values) {
    return CIrCodeGenerator::ToText(CIrCodeGenerator::GenerateRc56(mode, values).words);
}

TEST(IrEncoder, BiphaseAndRcmmCodesAreTheGeneratorsCodes) {
    // RC5's seventh command bit travels as the inverted field bit; the scancode keeps it in
    // bit 6, as the generator's command 0-127 does.
    EXPECT_EQ(Text("rc-5", 0x051c), Generated(Mode::Rc5, {0, 5, 0x1c, 0}));
    EXPECT_EQ(Text("rc-5", 0x1f7f), Generated(Mode::Rc5, {0, 31, 127, 0}));
    EXPECT_EQ(Text("rc-5x-20", 0x1f7f3f), Generated(Mode::Rc5x, {0, 31, 127, 63}));
    EXPECT_EQ(Text("rc-5x-20", 0x010203), Generated(Mode::Rc5x, {0, 1, 2, 3}));
    EXPECT_EQ(Text("rc-6-0", 0xff80), Generated(Mode::Rc6Mode0, {0, 255, 128, 0}));
    // Mode 6A: a customer code up to 127 takes 8 bits, one from 32768 on 16.
    EXPECT_EQ(Text("rc-6-6a-24", 0x7f1234), Generated(Mode::Rc6Mode6A, {127, 0x12, 0x34, 0}));
    EXPECT_EQ(Text("rc-6-6a-32", 0x800f0415), Generated(Mode::Rc6Mode6A, {0x800f, 4, 0x15, 0}));
    EXPECT_EQ(Text("rc-6-mce", 0x800f0415), Text("rc-6-6a-32", 0x800f0415));
    // RC-MM 12 bits: mode, address and data as the generator's fields.
    EXPECT_EQ(Text("rc-mm-12", 0xabc),
              CIrCodeGenerator::ToText(CIrCodeGenerator::GenerateRcmm({2, 2, 0xbc}).words));
    EXPECT_EQ(Text("rc-mm-12", 0x31b),
              CIrCodeGenerator::ToText(CIrCodeGenerator::GenerateRcmm({0, 3, 0x1b}).words));
}

// The bits of a raw bi-phase code: its half-bit levels (unit periods each, on and off in
// turn) with leadingOff off half-bits put back before the first burst, read from half-bit
// skip on; a 1 is on then off when oneOnFirst, off then on otherwise.
std::uint64_t BiphaseBits(const CIrCode& code, std::uint16_t unit, std::size_t leadingOff,
                          std::size_t skip, int bits, bool oneOnFirst) {
    std::vector<bool> levels(leadingOff, false);
    const auto words = code.GetRepeatWords();
    for (std::size_t i = 0; i < words.size(); ++i)
        levels.insert(levels.end(), words[i] / unit, i % 2 == 0);
    levels.resize(skip + 2 * static_cast<std::size_t>(bits), false);
    std::uint64_t value = 0;
    for (std::size_t i = skip; i < levels.size(); i += 2) {
        EXPECT_NE(levels[i], levels[i + 1]) << "not a bit at half-bit " << i;
        value = value << 1 | (levels[i] == oneOnFirst ? 1u : 0u);
    }
    return value;
}

// RC6 mode 6A: 16 periods a half-bit, the payload after the 20 half-bits of leader, start
// bit, mode and trailer.
TEST(IrEncoder, Rc6Mode6ACarriesThePayloadBitsOfItsVariant) {
    struct Case {
        const char* protocol;
        std::uint64_t scancode;
        int bits;
    };
    for (const Case& c : {Case{"rc-6-6a-20", 0xfedcb, 20}, Case{"rc-6-6a-24", 0x8abcde, 24},
                          Case{"rc-6-6a-32", 0x12345678, 32}, Case{"rc-6-mce", 0x800ff415, 32}}) {
        const std::optional<CIrCode> code = CIrEncoder::Encode(c.protocol, c.scancode);
        ASSERT_TRUE(code) << c.protocol;
        EXPECT_EQ(BiphaseBits(*code, 16, 0, 20, c.bits, true), c.scancode) << c.protocol;
    }
}

// The Streamzap form of RC5: 15 bits of RC5's timing (32 periods a half-bit, a 1 off then
// on): the start bit, the second start bit from bit 13, the toggle (0), then bits 0-11.
TEST(IrEncoder, Rc5StreamzapSendsFifteenBits) {
    for (std::uint64_t scancode : {0x28c0, 0x0fff, 0x2000}) {
        const std::optional<CIrCode> code = CIrEncoder::Encode("rc-5-sz", scancode);
        ASSERT_TRUE(code);
        EXPECT_EQ(code->GetCarrierWord(), CIrCode::Carrier36kHz);
        const std::uint64_t expected = 1u << 14 | (scancode & 0x2000) | (scancode & 0xfff);
        EXPECT_EQ(BiphaseBits(*code, 32, 1, 0, 15, false), expected) << scancode;
    }
}

// Keymaps of "nec" remotes list the scancodes the kernel's NEC decoder reports, in the
// extended or the 32-bit layout when a check byte fails.
TEST(IrEncoder, NecTakesTheExtendedLayoutsBySize) {
    EXPECT_EQ(Text("nec", 0x866b13), Text("necx", 0x866b13));
    EXPECT_EQ(Text("nec", 0xef12ba45), Text("nec32", 0xef12ba45));
    EXPECT_EQ(Text("nec", 0x1245), Text("nec32", 0xed12ba45)); // 0xed = ~0x12, 0xba = ~0x45
    EXPECT_NE(Text("nec", 0x1245), Text("necx", 0x1245));
}

TEST(IrEncoder, PanasonicAddsTheMakerCodeAndTheCheckByte) {
    EXPECT_EQ(Text("panasonic", 0x80003d), Text("kaseikyo", 0x022080003dbd));
    EXPECT_EQ(Text("panasonic", 0x123456), Text("kaseikyo", 0x022012345670));
}

TEST(IrEncoder, NamesMatchWithoutCaseDashesAndUnderscores) {
    const std::pair<const char*, const char*> aliases[] = {
        {"RC5X_20", "rc-5x-20"},     {"nec-x", "necx"},      {"rc6_mce", "rc-6-mce"},
        {"sony12", "sony-12"},       {"rcmm12", "rc-mm-12"}, {"Samsung32", "samsung32"},
        {"rc6_6a_20", "rc-6-6a-20"}, {"NEC-32", "nec32"},
    };
    for (const auto& [alias, name] : aliases) {
        EXPECT_EQ(Text(alias, 0x12), Text(name, 0x12)) << alias;
        const auto range = CIrEncoder::Range(alias);
        ASSERT_TRUE(range) << alias;
        EXPECT_EQ(range->protocol, name);
    }
}

TEST(IrEncoder, EveryProtocolEncodesTheEndsOfItsRange) {
    const std::vector<std::string> protocols = CIrEncoder::Protocols();
    for (const char* name :
         {"nec",        "necx",       "nec32",      "rc-5",     "rc-5x-20", "rc-6-0",
          "rc-6-6a-20", "rc-6-6a-24", "rc-6-6a-32", "rc-6-mce", "sony-12",  "sony-15",
          "sony-20",    "jvc",        "sanyo",      "sharp",    "rc-mm-12", "rc-mm-24",
          "rc-mm-32",   "samsung32",  "kaseikyo",   "panasonic"})
        EXPECT_NE(std::find(protocols.begin(), protocols.end(), name), protocols.end()) << name;
    for (const std::string& protocol : protocols) {
        const auto range = CIrEncoder::Range(protocol);
        ASSERT_TRUE(range) << protocol;
        for (std::uint64_t scancode : {std::uint64_t{0}, range->mask}) {
            std::string fault;
            const std::optional<CIrCode> code = CIrEncoder::Encode(protocol, scancode, &fault);
            ASSERT_TRUE(code) << protocol << " " << scancode << ": " << fault;
            EXPECT_TRUE(CIrCode::FromText(code->ToText())) << protocol;
        }
    }
}

// Each bit a layout accepts reaches the frame: a field left out or sent twice in place of
// another would make two scancodes one code.
TEST(IrEncoder, EachBitOfTheRangeGivesItsOwnCode) {
    for (const std::string& protocol : CIrEncoder::Protocols()) {
        const std::uint64_t mask = CIrEncoder::Range(protocol)->mask;
        std::set<std::string> texts = {Text(protocol, 0)};
        for (int bit = 0; bit < 64; ++bit) {
            const std::uint64_t scancode = std::uint64_t{1} << bit;
            if ((mask & scancode) == 0)
                continue;
            EXPECT_TRUE(texts.insert(Text(protocol, scancode)).second)
                << protocol << " bit " << bit;
        }
    }
}

TEST(IrEncoder, RefusesScancodesOutsideTheLayoutWithTheRange) {
    struct Case {
        const char* protocol;
        std::uint64_t scancode;
        const char* range;
    };
    const Case cases[] = {
        {"nec", 0x100000000, "0x00000000-0xffffffff"},
        {"necx", 0x1000000, "0x000000-0xffffff"},
        {"nec32", 0x100000000, "0x00000000-0xffffffff"},
        // Bit 7 lies between RC5's command and system bits.
        {"rc-5", 0x0080, "0x0000-0x1f7f"},
        {"rc-5", 0x2000, "0x0000-0x1f7f"},
        {"rc-5x-20", 0x1f7f40, "0x000000-0x1f7f3f"},
        {"sony-12", 0x000080, "0x000000-0x1f007f"},
        {"sony-12", 0x200000, "0x000000-0x1f007f"},
        {"sony-15", 0x000100, "0x000000-0xff007f"},
        {"sony-20", 0x200000, "0x000000-0x1fff7f"},
        {"sharp", 0x2000, "0x0000-0x1fff"},
        {"sanyo", 0x200000, "0x000000-0x1fffff"},
        {"rc-6-mce", 0x100000000, "0x00000000-0xffffffff"},
        {"rc-6-6a-20", 0x100000, "0x00000-0xfffff"},
        {"rc-mm-12", 0x1000, "0x000-0xfff"},
        // Bit 12 is the toggle.
        {"rc-5-sz", 0x1000, "0x0000-0x2fff"},
        {"samsung32", 0x10000, "0x0000-0xffff"},
        {"kaseikyo", std::uint64_t{1} << 48, "0x000000000000-0xffffffffffff"},
        {"panasonic", 0x1000000, "0x000000-0xffffff"},
    };
    for (const Case& c : cases) {
        std::string fault;
        EXPECT_FALSE(CIrEncoder::Encode(c.protocol, c.scancode, &fault)) << c.protocol;
        EXPECT_NE(fault.find("out of range"), std::string::npos) << fault;
        EXPECT_NE(fault.find(c.range), std::string::npos) << fault;
    }
}

TEST(IrEncoder, RefusesAnUnknownProtocolListingTheKnownOnes) {
    std::string fault;
    EXPECT_FALSE(CIrEncoder::Encode("rc-7", 1, &fault));
    EXPECT_NE(fault.find("\"rc-7\""), std::string::npos) << fault;
    for (const std::string& known : CIrEncoder::Protocols())
        EXPECT_NE(fault.find(known), std::string::npos) << known;
    EXPECT_FALSE(CIrEncoder::Encode("", 1, &fault));
    EXPECT_FALSE(CIrEncoder::Range("-"));
}

} // namespace

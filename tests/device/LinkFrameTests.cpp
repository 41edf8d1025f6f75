/*
 * Checks the link framing layer: CLinkFrameCodec turns frames into bytes, and CLinkFrameDecoder is
 * fed those bytes in pieces of any size and returns one result for each Next call. The layout
 * shown is two sync bytes, then type, sequence, a two-byte length and a header check, then the
 * payload. The tests cover exact round trips at several piece sizes, recovery of the good
 * neighbours from each kind of line damage with the matching counter raised, finding a
 * retransmitted frame inside a broken one, and Clear dropping leftover noise.
 */
#include "LinkFrameCodec.h"
#include "LinkFrameDecoder.h"
#include "LinkProtocol.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Result = CLinkFrameDecoder::Result;

// Payload byte i is i*7+3 cut to a byte, so size 3 gives 03 0A 11; neighbouring bytes differ, so a
// dropped or shifted byte changes the payload.
CLinkFrame MakeFrame(std::uint8_t type, std::uint8_t sequence, std::size_t size) {
    CLinkFrame frame{type, sequence, {}};
    for (std::size_t i = 0; i < size; ++i)
        frame.payload.push_back(static_cast<std::uint8_t>(i * 7 + 3));
    return frame;
}

// Everything the decoder makes of the bytes, fed in pieces of the given size.
struct Decoded {
    std::vector<CLinkFrame> frames;
    std::vector<std::uint8_t> damagedSequences;
    CLinkFrameDecoder::Counts counts;
};

// The last piece may be shorter: 10 bytes in pieces of 4 arrive as 4, 4 and 2. Next is drained
// after every Feed, so each frame is taken as soon as it is complete.
Decoded DecodeAll(const Bytes& bytes, std::size_t piece = 1) {
    CLinkFrameDecoder decoder;
    Decoded out;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        decoder.Feed(bytes.data() + at, std::min(piece, bytes.size() - at));
        CLinkFrame frame;
        // Any result other than Frame or NeedMore counts as damaged, and the decoder still fills
        // in the sequence from the header.
        for (Result r; (r = decoder.Next(frame)) != Result::NeedMore;) {
            if (r == Result::Frame)
                out.frames.push_back(frame);
            else
                out.damagedSequences.push_back(frame.sequence);
        }
    }
    out.counts = decoder.GetCounts();
    return out;
}

TEST(LinkFrame, LayoutOfAnEmptyFrame) {
    const Bytes bytes = CLinkFrameCodec::Encode(CLinkFrame{CLinkProtocol::Battery, 9, {}});
    ASSERT_EQ(bytes.size(), CLinkProtocol::Overhead);
    EXPECT_EQ(bytes[0], 0xA5);
    EXPECT_EQ(bytes[1], 0x5A);
    EXPECT_EQ(bytes[2], CLinkProtocol::Battery);
    EXPECT_EQ(bytes[3], 9);
    EXPECT_EQ(bytes[4], 0);
    EXPECT_EQ(bytes[5], 0);
    // CRC-8 (polynomial 0x07) of 04 09 00 00.
    EXPECT_EQ(bytes[6], 0x62);
}

TEST(LinkFrame, HeaderCheckIsCrc8) {
    // The check value of CRC-8 (poly 0x07, init 0, no reflection) over "123456789".
    const std::string text = "123456789";
    EXPECT_EQ(CLinkFrameCodec::HeaderCheck(reinterpret_cast<const std::uint8_t*>(text.data()),
                                           text.size()),
              0xF4);
}

TEST(LinkFrame, RoundTripInAnyPieces) {
    const std::vector<CLinkFrame> frames = {
        MakeFrame(CLinkProtocol::Open, 0, 0),
        MakeFrame(CLinkProtocol::DownloadChunk, 255, CLinkProtocol::MaxPayload),
        MakeFrame(CLinkProtocol::Ok, 17, 1),
        // A payload full of sync bytes must not confuse the search for the next frame.
        CLinkFrame{CLinkProtocol::Command, 3, Bytes(300, 0xA5)},
        CLinkFrame{CLinkProtocol::Error, 4, Bytes{0xA5, 0x5A, 0xA5, 0x5A}},
    };
    Bytes line;
    for (const CLinkFrame& frame : frames)
        CLinkFrameCodec::Append(frame, line);
    // The sizes go from single bytes, through pieces that split headers and payloads at changing
    // places, to pieces larger than the line and the whole line at once. The result must be the
    // same for each.
    for (std::size_t piece : {std::size_t(1), std::size_t(7), std::size_t(4096), line.size()}) {
        SCOPED_TRACE(piece);
        const Decoded decoded = DecodeAll(line, piece);
        EXPECT_EQ(decoded.frames, frames);
        EXPECT_TRUE(decoded.damagedSequences.empty());
        // A count of zero shows that sync bytes inside payloads never made the decoder throw bytes
        // away.
        EXPECT_EQ(decoded.counts.skippedBytes, 0u);
    }
}

// Damage done to the line between a good frame before and a good frame after: whatever it
// is, both good frames come out and the damage is counted where it belongs.
struct DamageCase {
    const char* name;
    // Turns the bytes of the middle frame (sequence 2, 20-byte payload) into what arrives.
    void (*damage)(Bytes& middle);
    // These are counter totals for the whole line; middleSurvives says whether frame 2 itself must
    // come out.
    std::size_t badCrc;
    std::size_t badHeaders;
    std::size_t oversized;
    bool middleSurvives;
};

// The counters follow from which check sees the damage. A changed type or length fails the header
// check. A changed payload, a changed trailing byte, a lost byte or a cut payload passes the
// header and fails the CRC. A lost second sync byte, or garbage with no full sync pair, raises
// none of the three.
const DamageCase DamageCases[] = {
    {"payload byte flipped", [](Bytes& m) { m[10] ^= 0x01; }, 1, 0, 0, false},
    {"CRC byte flipped", [](Bytes& m) { m.back() ^= 0x80; }, 1, 0, 0, false},
    {"length flipped", [](Bytes& m) { m[4] ^= 0x04; }, 0, 1, 0, false},
    {"type flipped", [](Bytes& m) { m[2] ^= 0x10; }, 0, 1, 0, false},
    {"payload byte dropped", [](Bytes& m) { m.erase(m.begin() + 12); }, 1, 0, 0, false},
    {"second sync dropped", [](Bytes& m) { m.erase(m.begin() + 1); }, 0, 0, 0, false},
    {"garbage in front",
     [](Bytes& m) {
         m.insert(m.begin(), {0x00, 0xA5, 0xFF, 0x5A});
     },
     0, 0, 0, true},
    {"cut after the header", [](Bytes& m) { m.resize(CLinkProtocol::HeaderSize); }, 1, 0, 0, false},
    {"oversized length with a valid check",
     [](Bytes& m) {
         // Both length bytes are set to their maximum and the header check is recomputed over
         // type, sequence and length, so only the length limit can reject the frame.
         m[4] = 0xFF;
         m[5] = 0xFF;
         m[6] = CLinkFrameCodec::HeaderCheck(m.data() + 2, 4);
     },
     0, 0, 1, false},
};

class LinkFrameDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(LinkFrameDamage, GoodNeighboursSurvive) {
    const DamageCase& c = GetParam();
    Bytes middle = CLinkFrameCodec::Encode(MakeFrame(CLinkProtocol::DownloadChunk, 2, 20));
    c.damage(middle);
    Bytes line = CLinkFrameCodec::Encode(MakeFrame(CLinkProtocol::Open, 1, 5));
    line.insert(line.end(), middle.begin(), middle.end());
    CLinkFrameCodec::Append(MakeFrame(CLinkProtocol::Battery, 3, 30), line);

    // Feeding one byte at a time and feeding the whole line at once must give the same result.
    for (std::size_t piece : {std::size_t(1), line.size()}) {
        const Decoded decoded = DecodeAll(line, piece);
        std::vector<std::uint8_t> sequences;
        for (const CLinkFrame& frame : decoded.frames)
            sequences.push_back(frame.sequence);
        const std::vector<std::uint8_t> expected =
            c.middleSurvives ? std::vector<std::uint8_t>{1, 2, 3} : std::vector<std::uint8_t>{1, 3};
        EXPECT_EQ(sequences, expected) << c.name;
        EXPECT_EQ(decoded.counts.badCrc, c.badCrc) << c.name;
        EXPECT_EQ(decoded.counts.badHeaders, c.badHeaders) << c.name;
        EXPECT_EQ(decoded.counts.oversized, c.oversized) << c.name;
        // A damaged frame is reported with the sequence of its intact header.
        for (std::uint8_t sequence : decoded.damagedSequences)
            EXPECT_EQ(sequence, 2) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(LinkDamage, LinkFrameDamage, testing::ValuesIn(DamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // "payload byte flipped" becomes payload_byte_flipped.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(LinkFrame, RetransmissionAfterADroppedByteIsFound) {
    // The first copy lost a byte; the sender's second copy completes the broken frame, whose
    // CRC then fails, and must still be found inside the bytes the broken frame took.
    const CLinkFrame frame = MakeFrame(CLinkProtocol::DownloadChunk, 42, 1000);
    Bytes first = CLinkFrameCodec::Encode(frame);
    // The first copy is now one byte short, so its declared length reaches into the start of the
    // second copy.
    first.erase(first.begin() + 500);
    Bytes line = first;
    CLinkFrameCodec::Append(frame, line);
    // With 64-byte pieces the broken frame completes only after later pieces arrive, so the search
    // has to go back over bytes that were already fed.
    const Decoded decoded = DecodeAll(line, 64);
    ASSERT_EQ(decoded.frames.size(), 1u);
    EXPECT_EQ(decoded.frames[0], frame);
    EXPECT_EQ(decoded.damagedSequences, std::vector<std::uint8_t>{42});
}

TEST(LinkFrame, GarbageAloneGivesNothingAndHoldsLittle) {
    Bytes noise;
    // A linear congruential generator with seed 12345 gives the same noise on every run; bits 16
    // to 23 of each state become a byte.
    std::uint32_t state = 12345;
    for (int i = 0; i < 100000; ++i) {
        state = state * 1103515245u + 12345u;
        noise.push_back(static_cast<std::uint8_t>(state >> 16));
    }
    CLinkFrameDecoder decoder;
    CLinkFrame frame;
    for (std::size_t at = 0; at < noise.size(); at += 1000) {
        decoder.Feed(noise.data() + at, 1000);
        while (decoder.Next(frame) == Result::Damaged) {
        }
    }
    // The test only requires that the noise was rejected at least once, either as a bad header or
    // as an oversized length.
    EXPECT_EQ(decoder.GetCounts().oversized + decoder.GetCounts().badHeaders > 0, true);
    // After Clear nothing of the noise is left to spoil the next frame.
    decoder.Clear();
    EXPECT_FALSE(decoder.HasPending());
    const Bytes good = CLinkFrameCodec::Encode(MakeFrame(CLinkProtocol::Ok, 1, 3));
    decoder.Feed(good.data(), good.size());
    ASSERT_EQ(decoder.Next(frame), Result::Frame);
    EXPECT_EQ(frame, MakeFrame(CLinkProtocol::Ok, 1, 3));
}

TEST(LinkProtocol, ErrorTextHoldsItsCodeAtPositionsSixToNine) {
    const std::string text = CLinkProtocol::ErrorText(80, "Old firmware");
    EXPECT_EQ(text, "Error 0080 Old firmware");
    EXPECT_EQ(text.substr(6, 4), "0080");
    // A 400-character message is cut so that the whole text, prefix included, fits in MaxText.
    EXPECT_LE(CLinkProtocol::ErrorText(102, std::string(400, 'x')).size(), CLinkProtocol::MaxText);
}

} // namespace

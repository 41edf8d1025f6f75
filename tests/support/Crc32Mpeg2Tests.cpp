/*
 * Checks CCrc32Mpeg2 against known checksums and against a bit-by-bit reference with the same
 * polynomial, for every first byte and for random inputs. It also checks that updating in pieces
 * gives the checksum of the whole.
 */
#include "Crc32Mpeg2.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// The checksum computed one bit at a time, straight from the definition, to check the table.
std::uint32_t BitwiseCrc(const std::vector<std::uint8_t>& bytes) {
    // Starts from all ones, feeds each byte into the top eight bits and shifts left, XORing in
    // 0x04C11DB7 whenever a one falls out. There is no reflection and no final XOR, so empty input
    // returns 0xFFFFFFFF, as the first known value expects.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes) {
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

std::vector<std::uint8_t> RandomBytes(std::size_t size, std::mt19937& random) {
    // The distribution draws int because std::uniform_int_distribution is not defined for
    // character-sized types; each draw is then narrowed to one byte.
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(byte(random));
    return bytes;
}

TEST(Crc32Mpeg2Test, KnownValues) {
    const struct {
        std::string text;
        std::uint32_t crc;
    } cases[] = {
        {"", 0xFFFFFFFFu},
        {"abc", 0x9B73448Cu},
        {"123456789", 0x0376E6E7u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CCrc32Mpeg2::Compute(c.text.data(), c.text.size()), c.crc);
    }
}

TEST(Crc32Mpeg2Test, MatchesBitwiseDefinitionForEveryByteValue) {
    for (int value = 0; value < 256; ++value) {
        // The trailing 0x5A makes a second table step follow each leading byte value.
        const std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(value), 0x5A};
        ASSERT_EQ(CCrc32Mpeg2::Compute(bytes.data(), bytes.size()), BitwiseCrc(bytes))
            << "byte " << value;
    }
    std::mt19937 random(7);
    for (std::size_t size : {1u, 3u, 64u, 1000u}) {
        const auto bytes = RandomBytes(size, random);
        EXPECT_EQ(CCrc32Mpeg2::Compute(bytes.data(), bytes.size()), BitwiseCrc(bytes))
            << size << " bytes";
    }
}

TEST(Crc32Mpeg2Test, UpdateInPiecesEqualsOneComputation) {
    std::mt19937 random(11);
    const auto bytes = RandomBytes(257, random);
    const std::uint32_t whole = CCrc32Mpeg2::Compute(bytes.data(), bytes.size());
    // Splits at 0 and 257 leave one piece empty, so an empty update must return the checksum it
    // was given unchanged.
    for (std::size_t split : {0u, 1u, 128u, 256u, 257u}) {
        std::uint32_t crc = CCrc32Mpeg2::Update(CCrc32Mpeg2::Initial, bytes.data(), split);
        crc = CCrc32Mpeg2::Update(crc, bytes.data() + split, bytes.size() - split);
        EXPECT_EQ(crc, whole) << "split at " << split;
    }
}

} // namespace

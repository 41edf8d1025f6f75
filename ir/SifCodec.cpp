/*
 * Converts an IR code's words to and from the SIF bytes, little-endian throughout. Encode writes
 * magic and version, then each word low byte first, then the CRC of all those bytes, low byte
 * first. Decode first runs LayoutFault for size, magic, version, counts and checksum, then reads
 * every word between the version byte and the checksum and leaves the code checks to
 * CIrCode::FromWords.
 */
#include "SifCodec.h"

#include "Crc32Mpeg2.h"
#include "TextFormat.h"

namespace {

void AppendWord(std::vector<std::uint8_t>& bytes, std::uint16_t word) {
    bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(word >> 8));
}

} // namespace

std::uint16_t CSifCodec::ReadWord(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t CSifCodec::ReadChecksum(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < ChecksumSize; ++i)
        value |= std::uint32_t{bytes[offset + i]} << (8 * i);
    return value;
}

std::vector<std::uint8_t> CSifCodec::Encode(const CIrCode& code) {
    const std::vector<std::uint16_t>& words = code.GetWords();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 + 2 * words.size() + ChecksumSize);
    bytes.push_back(Magic);
    bytes.push_back(Version);
    for (std::uint16_t word : words)
        AppendWord(bytes, word);
    // The checksum also covers the magic and version bytes.
    const std::uint32_t crc = CCrc32Mpeg2::Compute(bytes.data(), bytes.size());
    for (std::size_t i = 0; i < ChecksumSize; ++i)
        bytes.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    return bytes;
}

std::string CSifCodec::LayoutFault(std::span<const std::uint8_t> bytes) {
    // The length check comes first so reads at offsets 6 to 9 and of the checksum stay inside the
    // bytes.
    if (bytes.size() < HeaderSize + ChecksumSize)
        return CTextFormat::Printf("%zu bytes, too short for a SIF", bytes.size());
    if (bytes[0] != Magic)
        return "not a SIF (wrong magic byte)";
    if (bytes[1] != Version)
        return CTextFormat::Printf("unknown SIF version %u", static_cast<unsigned>(bytes[1]));
    // Counts are pairs, two words each: once 4 and repeat 2 give 12 data words, so 10 + 24 + 4 =
    // 38 bytes.
    const std::size_t dataWords = 2 * (std::size_t{ReadWord(bytes, 6)} + ReadWord(bytes, 8));
    const std::size_t expected = HeaderSize + 2 * dataWords + ChecksumSize;
    if (bytes.size() != expected)
        return CTextFormat::Printf("%zu bytes where the counts promise %zu", bytes.size(),
                                   expected);
    const std::size_t body = bytes.size() - ChecksumSize;
    if (CCrc32Mpeg2::Compute(bytes.data(), body) != ReadChecksum(bytes, body))
        return "checksum mismatch";
    return {};
}

std::optional<CIrCode> CSifCodec::Decode(std::span<const std::uint8_t> bytes, std::string* fault) {
    const std::string problem = LayoutFault(bytes);
    if (!problem.empty()) {
        if (fault)
            *fault = problem;
        return std::nullopt;
    }
    std::vector<std::uint16_t> words;
    const std::size_t body = bytes.size() - ChecksumSize;
    // The words include format, carrier and both counts from offset 2; 38 bytes give a 34-byte
    // body and 16 words.
    words.reserve((body - 2) / 2);
    for (std::size_t offset = 2; offset < body; offset += 2)
        words.push_back(ReadWord(bytes, offset));
    return CIrCode::FromWords(std::move(words), fault);
}

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A checked IR code: the words of the hex IR code text with their meaning. An instance is
// only ever made from words that pass every check below, so whoever holds one can read its
// counts and data without checking again.
//
// Words 0 to 3 are the preamble: format, carrier, pairs sent once, pairs repeated while the
// key is held; then 2 x (once + repeat) data words, at most MaxDataWords.
//
// Formats:
//   0x0000 modulated raw timing, 0x0100 unmodulated raw timing: the carrier word is non-zero
//          (it sets the length of one period), at least one pair, every burst word non-zero.
//          The generated RC6 mode 6A and RC-MM codes are of this kind.
//   0x5000 RC5:  carrier 0 or 0x0073, 0 + 1 pairs: system 0-31, command 0-127.
//   0x5001 RC5x: carrier 0 or 0x0073, 0 + 2 pairs: system 0-31, command 0-127, data 0-63, 0.
//   0x6000 RC6 mode 0: carrier 0 or 0x0073, 0 + 1 pairs: system 0-255, command 0-255.
// Any other format word is refused; 0x6001 in particular is never accepted, since the editor
// writes RC6 mode 6A as raw timing.
class CIrCode {
public:
    enum Format : std::uint16_t {
        RawModulated = 0x0000,
        RawUnmodulated = 0x0100,
        Rc5 = 0x5000,
        Rc5x = 0x5001,
        Rc6Mode0 = 0x6000,
    };
    static constexpr std::size_t PreambleWords = 4;
    static constexpr std::size_t MaxDataWords = 512;
    // The carrier word the generator writes for raw codes (about 36 kHz); predefined forms
    // may carry it too, meaning the protocol's own 36 kHz.
    static constexpr std::uint16_t Carrier36kHz = 0x0073;

    // The code, or nothing when the words break a rule; fault (when given) then says which.
    static std::optional<CIrCode> FromWords(std::vector<std::uint16_t> words,
                                            std::string* fault = nullptr);
    // Parses the strict text form (CIrText) and checks the words.
    static std::optional<CIrCode> FromText(std::string_view text, std::string* fault = nullptr);

    // The canonical text: lower-case "%04x" words joined by single blanks.
    std::string ToText() const;

    const std::vector<std::uint16_t>& GetWords() const { return m_words; }
    std::uint16_t GetFormat() const { return m_words[0]; }
    std::uint16_t GetCarrierWord() const { return m_words[1]; }
    std::size_t GetOncePairs() const { return m_words[2]; }
    std::size_t GetRepeatPairs() const { return m_words[3]; }
    bool IsRaw() const { return IsRawFormat(GetFormat()); }
    // The 2 x once-pairs data words of the once-sequence and the 2 x repeat-pairs after them.
    std::span<const std::uint16_t> GetOnceWords() const;
    std::span<const std::uint16_t> GetRepeatWords() const;
    // Data word i (0 = the first after the preamble).
    std::uint16_t GetDataWord(std::size_t index) const { return m_words[PreambleWords + index]; }

    bool operator==(const CIrCode&) const = default;

private:
    explicit CIrCode(std::vector<std::uint16_t> words) : m_words(std::move(words)) {}

    static bool IsRawFormat(std::uint16_t format);
    static std::string CountFault(const std::vector<std::uint16_t>& words);
    static std::string RawFault(const std::vector<std::uint16_t>& words);
    static std::string PredefinedFault(const std::vector<std::uint16_t>& words);

    std::vector<std::uint16_t> m_words;
};

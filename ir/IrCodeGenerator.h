#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CPrompt;

// Generation of IR codes from protocol parameters (the "Define RC5/6 Code" dialog): the range
// checks run when a page is left, and the name and words written on OK.
//
// RC5, RC5x and RC6 mode 0 become their predefined forms; RC6 mode 6A and RC-MM become raw
// timing at carrier word 0x0073, since the remote has no predefined form for them.
class CIrCodeGenerator {
public:
    // The mode radio buttons of the RC5/6 page; None until one is chosen. OK without a chosen
    // mode builds an RC6 mode 6A code from the fields, checked as such.
    enum class Mode { None, Rc5, Rc6Mode0, Rc5x, Rc6Mode6A };
    enum class Field { None, CustomerCode, System, Command, Data, RcmmMode, Address };

    struct Rc56Values {
        int customerCode = 0;
        int system = 0;
        int command = 0;
        int data = 0;
    };
    struct RcmmValues {
        int mode = 0;
        int address = 0;
        int data = 0;
    };
    // What OK writes: the name field and the words (preamble first).
    struct Generated {
        std::string name;
        std::vector<std::uint16_t> words;
    };

    static constexpr std::uint16_t RawCarrier = 0x0073;
    static constexpr std::uint32_t Rc6Mode6AFramePeriods = 3840;
    static constexpr std::size_t MaxDataWords = 512;

    // The range checks of the RC5/6 page in their order. The first value out of range shows
    // its message with a warning icon and answers its field; Field::None when all are in range.
    static Field CheckRc56(Mode mode, const Rc56Values& values, CPrompt& prompt);
    // Whether the dialog puts the focus on the field at fault and selects its text.
    static bool SelectsFieldAtFault(Mode mode) { return mode == Mode::Rc5 || mode == Mode::Rc5x; }
    // The integer range checks of the RC-MM page: mode 0-3, address 0-3, data 0-255.
    static Field CheckRcmm(const RcmmValues& values, CPrompt& prompt);

    // The code of checked values.
    static Generated GenerateRc56(Mode mode, const Rc56Values& values);
    static Generated GenerateRcmm(const RcmmValues& values);

    // The raw words of an RC6 mode 6A frame carrying the lowest bits of payload (most
    // significant first) after the header, and of an RC-MM frame carrying them as 2-bit
    // symbols. The generator's codes are the 24 or 32 bits customer, system, command, and the
    // 12 bits mode, address, data; the protocol encoders send 20 to 32 bits the same way.
    static std::vector<std::uint16_t> Rc6Mode6AWords(std::uint32_t payload, int bits);
    static std::vector<std::uint16_t> RcmmWords(std::uint32_t payload, int bits);
    // A raw code at carrier word 0x0073 sending the durations (in carrier periods, on and off
    // in turn) while the key is held, as the RC6 mode 6A frames are.
    static std::vector<std::uint16_t>
    RepeatedFrameWords(const std::vector<std::uint32_t>& durations);

    // The words as the IR code text: the preamble as "%04x %04x %04x %04x", then each of the
    // 2 x (word 2 + word 3) data words, at most 512, as " %04x".
    static std::string ToText(const std::vector<std::uint16_t>& words);

private:
    struct Range {
        Field field;
        int value;
        int low;
        int high;
        const char* message;
    };
    static Field FirstOutOfRange(const std::vector<Range>& ranges, CPrompt& prompt);
    static std::vector<Range> Rc56Ranges(Mode mode, const Rc56Values& values);
};

/*
 * Builds the fixture rows of an IR code database from fixed tables of functions and device kinds,
 * where each kind holds its code sets, brands and function list. Each code is produced by
 * CIrCodeGenerator (RC5, RC6, RC6A, RC-MM) or by the local NEC builder, parsed with
 * CIrCode::FromWords and stored as its ToText. Every key is the current row count of its table
 * plus a fixed base, so the order in which rows are pushed decides all keys and published ids. A
 * parse failure records a gtest failure and stops the build.
 */
#include "GeneratedIrRows.h"

#include "IrCode.h"
#include "IrCodeGenerator.h"

#include <algorithm>
#include <map>

namespace {

using Mode = CIrCodeGenerator::Mode;

// Selects the generator CodeWords calls for a code set.
enum class Protocol { Rc5, Rc6, Rc6A, Rcmm, Nec };

// A code set: a protocol at one address (RC5/RC6 system, RC6 mode 6A customer code, RC-MM
// address, NEC address).
struct CodeSet {
    const char* name;
    Protocol protocol;
    int address;
};

// A function with its published id and the command number the protocols send for it.
struct Function {
    const char* name;
    int published;
    // Sent as the RC5/RC6 command, the RC-MM data and the NEC command byte; distinct functions may
    // share a number ("Light on" and "Digit 1" both send 1).
    int command;
};

struct DeviceKind {
    const char* name;
    std::vector<CodeSet> codeSets;
    std::vector<const char*> brands;
    // Every id must appear in Functions(), because BuildRows dereferences its find_if result
    // unchecked; the list order is the order of the code rows.
    std::vector<int> functions; // published function ids
};

// Published ids must be unique, since they key the functionKey map in BuildRows.
const std::vector<Function>& Functions() {
    static const std::vector<Function> functions = {
        {"Power", 1, 12},         {"Mute", 2, 13},       {"Volume up", 3, 16},
        {"Volume down", 4, 17},   {"Channel up", 5, 32}, {"Channel down", 6, 33},
        {"Digit 0", 10, 0},       {"Digit 1", 11, 1},    {"Digit 2", 12, 2},
        {"Digit 3", 13, 3},       {"Digit 4", 14, 4},    {"Digit 5", 15, 5},
        {"Digit 6", 16, 6},       {"Digit 7", 17, 7},    {"Digit 8", 18, 8},
        {"Digit 9", 19, 9},       {"Play", 20, 53},      {"Stop", 21, 54},
        {"Pause", 22, 48},        {"Record", 23, 55},    {"Rewind", 24, 50},
        {"Fast forward", 25, 52}, {"Eject", 26, 45},     {"Menu", 27, 46},
        {"OK", 28, 87},           {"Up", 29, 80},        {"Down", 30, 81},
        {"Left", 31, 85},         {"Right", 32, 86},     {"Input", 33, 56},
        {"Info", 34, 15},         {"Back", 35, 34},      {"Light on", 40, 1},
        {"Light off", 41, 2},     {"Brighter", 42, 3},   {"Dimmer", 43, 4},
    };
    return functions;
}

const std::vector<int> TvFunctions = {1,  2,  3,  4,  5,  6,  10, 11, 12, 13, 14, 15, 16,
                                      17, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34, 35};
const std::vector<int> PlayerFunctions = {1,  20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                                          31, 32, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
const std::vector<int> AudioFunctions = {1, 2, 3, 4, 33, 20, 21, 22, 24, 25};
const std::vector<int> LightFunctions = {1, 40, 41, 42, 43};

// Device kinds in the order of their published ids (2 onward).
const std::vector<DeviceKind>& DeviceKinds() {
    // A kind's device key is its index plus 1 and its published id is that key plus 1, so TV gets
    // 2.
    static const std::vector<DeviceKind> kinds = {
        {"TV",
         {{"RC5 system 0", Protocol::Rc5, 0},
          {"RC5 system 1", Protocol::Rc5, 1},
          {"RC6 system 0", Protocol::Rc6, 0},
          {"NEC address 04", Protocol::Nec, 0x04}},
         {"Aldane", "Brightwave", "Corvina", "Halvex", "Kestrel", "O'Brien Vision"},
         TvFunctions},
        {"VCR",
         {{"RC5 system 5", Protocol::Rc5, 5}, {"RC5 system 6", Protocol::Rc5, 6}},
         {"Aldane", "Dunmore", "Marlowe"},
         PlayerFunctions},
        {"DVD player",
         {{"RC6 system 4", Protocol::Rc6, 4},
          {"RC5 system 4", Protocol::Rc5, 4},
          {"NEC address 2D", Protocol::Nec, 0x2D}},
         {"Brightwave", "Elstree", "Kestrel", "Lumora"},
         PlayerFunctions},
        {"Satellite receiver",
         {{"RC5 system 8", Protocol::Rc5, 8}, {"RC5 system 10", Protocol::Rc5, 10}},
         {"Norrland", "Orbis", "Velden"},
         TvFunctions},
        {"Cable box",
         {{"RC6A customer 32800", Protocol::Rc6A, 32800},
          {"RC6A customer 40000", Protocol::Rc6A, 40000}},
         {"Orbis", "Tavira"},
         TvFunctions},
        {"Amplifier",
         {{"RC5 system 16", Protocol::Rc5, 16}, {"RC6 system 16", Protocol::Rc6, 16}},
         {"Dunmore", "Fenwick", "O'Brien Vision", "Redfern"},
         AudioFunctions},
        {"CD player",
         {{"RC5 system 20", Protocol::Rc5, 20}, {"NEC address 7A", Protocol::Nec, 0x7A}},
         {"Fenwick", "Quillon", "Redfern"},
         AudioFunctions},
        {"Tuner", {{"RC5 system 17", Protocol::Rc5, 17}}, {"Fenwick", "Sorella"}, AudioFunctions},
        {"Lighting",
         {{"RC-MM address 1", Protocol::Rcmm, 1}, {"RC5 system 29", Protocol::Rc5, 29}},
         {"Lumora", "Wexford"},
         LightFunctions},
    };
    return kinds;
}

// NEC framing at 38 kHz (carrier word 0x006D, 26.3 us a period): leader 9 ms on and 4.5 ms
// off, 32 bits (address, its inverse, command, its inverse; least significant bit first) of
// 562 us on and 562 us (0) or 1687 us (1) off, a stop burst, frames every 108 ms. The repeat
// sequence is the short repeat frame.
std::vector<std::uint16_t> NecWords(int address, int command) {
    // Durations count carrier periods of 26.3 us: 9 ms gives 342, 4.5 ms gives 171, 108 ms gives
    // 4106.
    constexpr std::uint16_t Carrier = 0x006D, LeaderOn = 342, LeaderOff = 171, Repeat = 86;
    constexpr std::uint16_t Burst = 21, Zero = 21, One = 64, Frame = 4106;
    std::vector<std::uint16_t> once{LeaderOn, LeaderOff};
    // Masking keeps each inverse in 0..255, since ~ on an int gives a negative value.
    const int bytes[] = {address, ~address & 0xFF, command, ~command & 0xFF};
    for (const int byte : bytes) {
        // Every bit is a burst followed by a short or long gap.
        for (int bit = 0; bit < 8; ++bit)
            once.insert(once.end(), {Burst, ((byte >> bit) & 1) ? One : Zero});
    }
    // Each byte is sent with its inverse, so every frame has 16 ones and 16 zeros and used is
    // always 513 + 32*21 + 16*64 + 16*21 = 2545; the final gap is then 4106 - 2545 - 21 = 1540.
    int used = 0;
    for (const std::uint16_t word : once)
        used += word;
    once.insert(once.end(), {Burst, std::uint16_t(Frame - used - Burst)});
    // Header: a zero word, the carrier word, the count of on/off pairs in the once sequence (68
    // words, so 34) and the count in the repeat sequence (2).
    std::vector<std::uint16_t> words{0x0000, Carrier, std::uint16_t(once.size() / 2), 2};
    words.insert(words.end(), once.begin(), once.end());
    // The repeat frame is a leader burst, a short gap, a stop burst and padding up to the same 108
    // ms frame length.
    words.insert(words.end(),
                 {LeaderOn, Repeat, Burst, std::uint16_t(Frame - LeaderOn - Repeat - Burst)});
    return words;
}

// Only the command varies between codes of one set; the set's address fills the protocol's address
// field.
std::vector<std::uint16_t> CodeWords(const CodeSet& set, int command) {
    CIrCodeGenerator::Rc56Values values;
    values.system = set.address;
    values.command = command;
    switch (set.protocol) {
    case Protocol::Rc5:
        return CIrCodeGenerator::GenerateRc56(Mode::Rc5, values).words;
    case Protocol::Rc6:
        return CIrCodeGenerator::GenerateRc56(Mode::Rc6Mode0, values).words;
    case Protocol::Rc6A:
        // RC6 mode 6A carries the set's address as the customer code and sends system 0.
        values.customerCode = set.address;
        values.system = 0;
        return CIrCodeGenerator::GenerateRc56(Mode::Rc6Mode6A, values).words;
    case Protocol::Rcmm:
        // The braced values are 0, the set's address and the function's command.
        return CIrCodeGenerator::GenerateRcmm({0, set.address, command}).words;
    case Protocol::Nec:
        return NecWords(set.address, command);
    }
    return {};
}

bool BuildRows(CIrCodeRows& rows) {
    // Filled first, so code and link rows can refer to functions by their published ids.
    std::map<int, int> functionKey; // published id -> internal key
    for (const Function& function : Functions()) {
        // Function keys run from 101 in Functions() order.
        const int key = int(rows.functions.size()) + 101;
        functionKey[function.published] = key;
        rows.functions.push_back({key, function.published, function.name});
    }
    std::map<std::string, int> brandKey;
    // Code set published ids start at 14 and keep counting across all kinds.
    int codeSetPublished = 14;
    for (const DeviceKind& kind : DeviceKinds()) {
        const int device = int(rows.devices.size()) + 1;
        rows.devices.push_back({device, device + 1, kind.name});
        std::vector<int> codeSets;
        for (const CodeSet& set : kind.codeSets) {
            // Code set keys run from 501 in push order.
            const int key = int(rows.codeSets.size()) + 501;
            codeSets.push_back(key);
            rows.codeSets.push_back({key, codeSetPublished++, set.name});
            for (const int published : kind.functions) {
                const Function& function =
                    *std::find_if(Functions().begin(), Functions().end(),
                                  [&](const Function& f) { return f.published == published; });
                std::string fault;
                // Parsing the generated words checks them; on failure the parser fills fault.
                const auto code = CIrCode::FromWords(CodeWords(set, function.command), &fault);
                if (!code) {
                    ADD_FAILURE() << set.name << " " << function.name << ": " << fault;
                    // ADD_FAILURE does not end the test, so returning stops further rows from
                    // being built.
                    return false;
                }
                rows.codes.push_back({key, functionKey[published], code->ToText()});
            }
        }
        for (std::size_t b = 0; b < kind.brands.size(); ++b) {
            // A brand listed under several kinds gets a single row, keyed where it first appears.
            if (!brandKey.count(kind.brands[b])) {
                const int key = int(rows.brands.size()) + 201;
                brandKey[kind.brands[b]] = key;
                // Published ids are the key minus 198, so the first brand, key 201, is published
                // as 3.
                rows.brands.push_back({key, int(rows.brands.size()) + 3, kind.brands[b]});
            }
            const int deviceBrand = int(rows.deviceBrands.size()) + 1001;
            rows.deviceBrands.push_back({deviceBrand, device, brandKey[kind.brands[b]]});
            // Brands share code sets: each has one, every other one a second.
            std::vector<int> chosen{codeSets[b % codeSets.size()]};
            if (b % 2 == 0 && codeSets.size() > 1)
                chosen.push_back(codeSets[(b + 1) % codeSets.size()]);
            for (const int codeSet : chosen) {
                const int codeSetBrand = int(rows.codeSetBrands.size()) + 2001;
                rows.codeSetBrands.push_back({codeSetBrand, deviceBrand, codeSet});
                // Every code set of a brand is linked to all of the kind's functions.
                for (const int published : kind.functions)
                    rows.functionCodeSets.push_back({codeSetBrand, functionKey[published]});
            }
        }
    }
    return true;
}

} // namespace

CIrCodeRows GeneratedIrRows() {
    CIrCodeRows rows;
    BuildRows(rows);
    return rows;
}

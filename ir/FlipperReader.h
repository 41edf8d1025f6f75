#pragma once

#include <string>
#include <string_view>

class CIrFileCodes;

// Reads an infrared file of the Flipper Zero ("Filetype: IR signals file" or "IR library
// file", then "key: value" lines; "#" lines are comments). Each entry opens with "name:" and
// is either
//   type: parsed   protocol, address and command (little-endian hex bytes: "04 00 00 00"),
//                  sent through the protocol encoders: NEC, NECext, Samsung32, RC5, RC5X,
//                  RC6, SIRC, SIRC15, SIRC20 and Kaseikyo;
//   type: raw      frequency (Hz), duty_cycle and data (microseconds, pulse first).
// The file names no remote, so its codes take the remote name given. An entry that cannot be
// sent (NEC42, a missing field, an address too wide for its protocol) is refused on its own.
class CFlipperReader {
public:
    static bool Recognises(std::string_view text);
    static void Read(std::string_view text, const std::string& remote, CIrFileCodes& codes);
};

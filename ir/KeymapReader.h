#pragma once

#include <cstddef>
#include <string_view>

class CIrFileCodes;

// Reads a keymap of the Linux remote-controller core (TOML): one or more [[protocols]] tables,
// each with a "name" (the remote), a "protocol", an optional "variant" and a table
// "scancodes" of scancode = key name. Each scancode becomes a code through the protocol
// encoders; a protocol given without its variant takes the variant the scancode's width
// points to (RC5 or RC5x, RC6 mode 0, 6A or MCE, Sony 12 or 20 bits). The "pulse_distance"
// protocol carries its own timings (header, bit pulse, the spaces of 0 and 1, trailer), and
// a "raw" protocol lists [[protocols.raw]] entries of a keycode and its durations.
//
// Any other protocol (the kernel's receiver-only ones: "unknown", "other", "imon", "cec", ...)
// is refused for each of its scancodes with the protocol's name. A TOML syntax error or a
// table without a protocol stops the file with an error naming the line.
class CKeymapReader {
public:
    // The kernel's keymaps are a few kilobytes; a larger text is refused before parsing, as
    // parsing holds the whole document in memory (several times its size).
    static constexpr std::size_t MaxKeymapBytes = 1024 * 1024;

    static bool Recognises(std::string_view text);
    static void Read(std::string_view text, CIrFileCodes& codes);
};

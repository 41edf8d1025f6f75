#pragma once

#include "IrFileCodes.h"

#include <cstdint>
#include <string>
#include <string_view>

// Reads a file of IR codes in whichever of the forms users trade codes in it is: a LIRC
// remote definition, a kernel keymap (TOML), a Flipper Zero infrared file, comma-separated
// rows of protocol numbers, or a list of raw hex codes. The form follows from the content
// (a keymap also from the ".toml" ending).
//
// A file larger than MaxFileBytes, a file that is not a regular file, an empty one and one
// that is none of the forms is refused with an error, so that hostile input bounds the memory
// and time a read takes.
class CIrFileReader {
public:
    static constexpr std::uintmax_t MaxFileBytes = 16 * 1024 * 1024;

    enum class Form { Lirc, Keymap, Flipper, IrdbCsv, RawHexList, Unknown };

    static Form Detect(std::string_view text, std::string_view fileName);
    // The codes of a text read from a file of that name; forms that name no remote take the
    // file's name without its folder and last extension.
    static CIrFileCodes ReadText(std::string_view text, const std::string& fileName);
    static CIrFileCodes ReadFile(const std::string& path);

private:
    static std::string RemoteName(const std::string& fileName);
};

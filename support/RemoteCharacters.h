#pragma once

#include <QString>
#include <optional>
#include <string>

// The remote's label characters are single bytes: Latin-1, except that the codes between the
// ASCII and the Latin-1 letters, control codes in Latin-1, are glyphs of the remote's own.
// This is the table of those glyphs; texts are converted with it by CLatin1Text.
class CRemoteCharacters {
public:
    // The glyph the label font draws for a code from 0x7F to 0x9F, or 0 for one it leaves
    // blank.
    static char16_t UpperControlGlyph(unsigned char code);
    // The byte of a shown character: Latin-1, or the code whose glyph it is; none for a
    // character the remote cannot show.
    static std::optional<char> FromDisplay(char32_t character);
};

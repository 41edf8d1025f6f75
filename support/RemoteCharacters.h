#pragma once

#include <QString>
#include <optional>
#include <string>

// The remote's label characters are single bytes: Latin-1, except that the codes between the
// ASCII and the Latin-1 letters, control codes in Latin-1, are glyphs of the remote's own.
// Texts are shown on the canvas, the keys and the fields as the remote draws them.
class CRemoteCharacters {
public:
    // The glyph the label font draws for a code from 0x7F to 0x9F, or 0 for one it leaves
    // blank.
    static char16_t UpperControlGlyph(unsigned char code);
    // A label as the screen shows it.
    static QString ToDisplay(const std::string& text);
    // The byte of a shown character: Latin-1, or the code whose glyph it is; none for a
    // character the remote cannot show.
    static std::optional<char> FromDisplay(char32_t character);
    // The bytes of a shown text; none when a character cannot be shown.
    static std::optional<std::string> FromDisplay(const QString& text);
};

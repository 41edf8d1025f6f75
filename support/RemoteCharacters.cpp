/*
 * Converts between the remote's single-byte label codes and the characters shown for them. One
 * switch holds the glyph of each code from 0x7F to 0x9F, and the reverse lookup scans that same
 * switch, so a new entry serves both directions at once.
 */
#include "RemoteCharacters.h"

char16_t CRemoteCharacters::UpperControlGlyph(unsigned char code) {
    switch (code) {
    case 0x80:
        return u'\u20AC';
    case 0x83:
        return u'\u0192';
    case 0x85:
        return u'\u2026';
    case 0x86:
        return u'\u2020';
    case 0x87:
        return u'\u2021';
    case 0x89:
        return u'\u2030';
    case 0x8B:
        return u'\u2039';
    case 0x8E:
        return u'\u017D';
    case 0x95:
        return u'\u2022';
    case 0x96:
        return u'\u2013';
    case 0x97:
        return u'\u2014';
    case 0x99:
        return u'\u2122';
    case 0x9B:
        return u'\u203A';
    case 0x9E:
        return u'\u017E';
    default:
        return 0;
    }
}

std::optional<char> CRemoteCharacters::FromDisplay(char32_t character) {
    // Every character up to 0xFF is its own byte as it stands, so the table is searched only for
    // larger characters; any character it lacks comes back as nothing.
    if (character <= 0xFF)
        return static_cast<char>(character);
    for (unsigned code = 0x7F; code <= 0x9F; ++code) {
        if (const char16_t glyph = UpperControlGlyph(static_cast<unsigned char>(code));
            glyph && glyph == character)
            return static_cast<char>(code);
    }
    return std::nullopt;
}

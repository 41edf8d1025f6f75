#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Texts of the configuration (labels, names, comments) are Latin-1 bytes: the remote's
// character set. Everything that shows or takes such a text as characters (windows, JSON)
// converts here, one byte to one character, and refuses a character the remote cannot hold
// instead of guessing a replacement. The codes 0x80 to 0x9F that the remote draws as glyphs of
// its own (0x80 the euro sign) are those glyphs, so every view shows a text as the remote does.
// Files keep the bytes themselves (ToUtf8, FromUtf8).
class CLatin1Text {
public:
    // The characters of the remote's bytes.
    static QString ToString(std::string_view latin1);
    // The bytes of a text; none when the remote cannot hold a character of it. firstRefused,
    // when given, receives the position of the first such character (-1 when there is none).
    static std::optional<std::string> FromString(const QString& text,
                                                 qsizetype* firstRefused = nullptr);
    // The bytes of the characters of a text that the remote can hold, the others left out;
    // refused, when given, receives the first left out as Describe names it (empty when none).
    static std::string Keep(const QString& text, QString* refused = nullptr);
    // The character at a position of a text, for messages: "'€' (U+20AC)".
    static QString Describe(const QString& text, qsizetype at);

    // The UTF-8 encoding of Latin-1 bytes.
    static std::string ToUtf8(std::string_view latin1);
    // The Latin-1 bytes of UTF-8 text; none when the bytes are not UTF-8 or hold a character
    // above U+00FF.
    static std::optional<std::string> FromUtf8(std::string_view utf8);
};

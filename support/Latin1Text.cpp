/*
 * Converts configuration texts between the remote's Latin-1 bytes, Qt strings and UTF-8. Toward
 * characters, every byte maps to its own code point, and the range 0x7F to 0x9F is replaced by the
 * remote's glyphs. Toward bytes, each character, a surrogate pair counted as one, goes through
 * CRemoteCharacters::FromDisplay: FromString stops at the first refusal, and Keep drops refused
 * characters and describes the first one. The UTF-8 functions handle only one- and two-byte
 * sequences.
 */
#include "Latin1Text.h"

#include "RemoteCharacters.h"

namespace {

// The character at a position of a text and the number of UTF-16 units it takes: a character
// beyond the 16-bit plane is one character, not two halves.
char32_t CharacterAt(const QString& text, qsizetype at, qsizetype& length) {
    length = 1;
    // An unpaired surrogate is returned as its own code with length 1, and FromDisplay then
    // decides whether to accept it.
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        length = 2;
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    }
    return text[at].unicode();
}

} // namespace

QString CLatin1Text::ToString(std::string_view latin1) {
    QString text = QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
    for (QChar& character : text) {
        const char16_t code = character.unicode();
        // Only 0x7F to 0x9F are looked up, and a zero from UpperControlGlyph leaves the character
        // as it is.
        if (code < 0x7F || code > 0x9F)
            continue;
        if (const char16_t glyph =
                CRemoteCharacters::UpperControlGlyph(static_cast<unsigned char>(code)))
            character = QChar(glyph);
    }
    return text;
}

std::optional<std::string> CLatin1Text::FromString(const QString& text, qsizetype* firstRefused) {
    if (firstRefused)
        *firstRefused = -1;
    std::string latin1;
    latin1.reserve(static_cast<std::size_t>(text.size()));
    // CharacterAt sets length on each pass, so i advances by 1 or 2 UTF-16 units.
    qsizetype length = 1;
    for (qsizetype i = 0; i < text.size(); i += length) {
        const std::optional<char> byte =
            CRemoteCharacters::FromDisplay(CharacterAt(text, i, length));
        if (!byte) {
            if (firstRefused)
                *firstRefused = i;
            return std::nullopt;
        }
        latin1 += *byte;
    }
    return latin1;
}

std::string CLatin1Text::Keep(const QString& text, QString* refused) {
    if (refused)
        refused->clear();
    std::string latin1;
    latin1.reserve(static_cast<std::size_t>(text.size()));
    qsizetype length = 1;
    for (qsizetype i = 0; i < text.size(); i += length) {
        if (const std::optional<char> byte =
                CRemoteCharacters::FromDisplay(CharacterAt(text, i, length)))
            latin1 += *byte;
        else if (refused && refused->isEmpty())
            *refused = Describe(text, i);
    }
    return latin1;
}

QString CLatin1Text::Describe(const QString& text, qsizetype at) {
    qsizetype length = 1;
    const char32_t code = CharacterAt(text, at, length);
    return QString("'%1' (U+%2)")
        .arg(text.mid(at, length))
        .arg(QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(4, '0'));
}

std::string CLatin1Text::ToUtf8(std::string_view latin1) {
    std::string utf8;
    utf8.reserve(latin1.size());
    for (char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            // 0xE9 gives 0xC0|0x03 = 0xC3, then 0x80|0x29 = 0xA9.
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

// Only characters up to U+00FF can come back, so only one- and two-byte sequences are read;
// the lead bytes C2 and C3 are the only two-byte leads that stay within Latin-1.
std::optional<std::string> CLatin1Text::FromUtf8(std::string_view utf8) {
    std::string latin1;
    latin1.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            latin1 += static_cast<char>(lead);
            continue;
        }
        // Any other lead, including the overlong leads C0 and C1, is refused, and so is a lead
        // that is the last byte.
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 >= utf8.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(utf8[++i]);
        // A continuation byte must have the form 10xxxxxx.
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        latin1 += static_cast<char>(((lead & 0x03) << 6) | (next & 0x3F));
    }
    return latin1;
}

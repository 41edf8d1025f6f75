/*
 * Converts texts between their bytes and the two forms the configuration document uses. Escape and
 * Unescape turn every byte except letters, digits and blanks into a \xhh sequence and back.
 * XmlText and FromXmlText carry Latin-1 bytes into and out of UTF-8 element content, and the
 * private-use helpers let the control characters XML forbids survive the round trip. FromXmlText
 * falls back to the parsed text whenever it meets something XmlText would not have written.
 */
#include "StringEscape.h"

#include "Latin1Text.h"

#include <algorithm>
#include <optional>

namespace {

bool IsPlain(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The control characters XML 1.0 does not allow in a document, not even as references.
bool IsXmlControl(unsigned char byte) {
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

// Such a control character stands in a document as U+E000 + its byte: EE 80 80 + byte.
constexpr std::size_t PrivateUseLength = 3;

std::string PrivateUseUtf8(unsigned char byte) {
    return {static_cast<char>(0xEE), static_cast<char>(0x80), static_cast<char>(0x80 | byte)};
}

// The byte a private-use character at a position stands for, or -1.
int PrivateUseByte(const std::string& text, std::size_t at) {
    // Three bytes are needed and the first two must be EE 80; the third minus 0x80 must then be a
    // forbidden control byte, so U+E009 (a tab) is not taken as one.
    if (at + PrivateUseLength > text.size() || static_cast<unsigned char>(text[at]) != 0xEE ||
        static_cast<unsigned char>(text[at + 1]) != 0x80)
        return -1;
    const int byte = static_cast<unsigned char>(text[at + 2]) - 0x80;
    return byte >= 0 && byte < 0x20 && IsXmlControl(static_cast<unsigned char>(byte)) ? byte : -1;
}

} // namespace

std::string CStringEscape::Escape(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    Escape(text, escaped);
    return escaped;
}

// Runs of plain characters go over in one piece.
void CStringEscape::Escape(const std::string& text, std::string& out) {
    static const char digits[] = "0123456789abcdef";
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (IsPlain(byte))
            continue;
        out.append(text, plainFrom, i - plainFrom);
        // For example '-' (0x2d) becomes \x2d, so "a-b" is written as a\x2db.
        const char escaped[] = {'\\', 'x', digits[byte >> 4], digits[byte & 0x0F]};
        out.append(escaped, sizeof escaped);
        plainFrom = i + 1;
    }
    // The plain run after the last escaped byte, or the whole text when nothing needed escaping.
    out.append(text, plainFrom);
}

std::string CStringEscape::Unescape(const std::string& text) {
    // Nothing in such a text can start a sequence, so it is returned without building a copy.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return IsPlain(static_cast<unsigned char>(c)); }))
        return text;
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The i + 3 < size test keeps all four characters of a sequence inside the text;
        // upper-case digits are accepted too, so \x2D and \x2d both give '-'.
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' &&
            HexValue(text[i + 2]) >= 0 && HexValue(text[i + 3]) >= 0) {
            plain += static_cast<char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3]));
            i += 3;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string CStringEscape::XmlText(const std::string& latin1) {
    std::string text;
    text.reserve(latin1.size());
    for (char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '&':
            text += "&amp;";
            break;
        case '<':
            text += "&lt;";
            break;
        case '>':
            text += "&gt;";
            break;
        case '"':
            text += "&quot;";
            break;
        case '\'':
            text += "&apos;";
            break;
        case '\r':
            text += "&#13;";
            break;
        default:
            if (IsXmlControl(byte))
                text += PrivateUseUtf8(byte);
            else
                text += CLatin1Text::ToUtf8(std::string_view(&c, 1));
        }
    }
    return text;
}

std::string CStringEscape::FromXmlText(const std::string& parsed) {
    std::string latin1;
    latin1.reserve(parsed.size());
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        if (const int byte = PrivateUseByte(parsed, i); byte >= 0) {
            latin1 += static_cast<char>(byte);
            i += PrivateUseLength - 1;
            continue;
        }
        // One character: an ASCII byte, or a two-byte sequence within Latin-1.
        const std::size_t length = static_cast<unsigned char>(parsed[i]) < 0x80 ? 1 : 2;
        const std::optional<std::string> character =
            CLatin1Text::FromUtf8(std::string_view(parsed).substr(i, length));
        // A failed conversion or a raw forbidden control byte marks a text not in XmlText's form,
        // so the whole parsed text is returned unchanged rather than half converted.
        if (!character ||
            (character->size() == 1 && IsXmlControl(static_cast<unsigned char>((*character)[0]))))
            return parsed;
        latin1 += *character;
        i += length - 1;
    }
    return latin1;
}

#include "StringEscape.h"

#include <algorithm>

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
        const char escaped[] = {'\\', 'x', digits[byte >> 4], digits[byte & 0x0F]};
        out.append(escaped, sizeof escaped);
        plainFrom = i + 1;
    }
    out.append(text, plainFrom);
}

std::string CStringEscape::Unescape(const std::string& text) {
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return IsPlain(static_cast<unsigned char>(c)); }))
        return text;
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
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

std::string CStringEscape::EscapeXml(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

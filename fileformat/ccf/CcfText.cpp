/*
 * Checks that a CCF text is UTF-8 without control characters. Fault walks the text one sequence at
 * a time, lets line feeds through only when the caller allows them, and uses SequenceLength to
 * step over each valid sequence.
 */
#include "CcfText.h"

#include <cstdint>

std::string_view CCcfText::Fault(std::string_view text, LineFeeds lineFeeds) {
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<std::uint8_t>(text[at]);
        if (byte == 0x0A && lineFeeds == LineFeeds::Allowed) {
            ++at;
            continue;
        }
        if (byte < 0x20 || byte == 0x7F)
            return "holds a control character";
        const std::size_t length = SequenceLength(text.substr(at));
        if (length == 0)
            return "is not valid UTF-8";
        at += length;
    }
    return {};
}

std::size_t CCcfText::SequenceLength(std::string_view text) {
    // Callers pass a non-empty view, because text[0] is read before any size check.
    const auto lead = static_cast<std::uint8_t>(text[0]);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid.
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (next & 0x3F);
    }
    // The smallest code point each length may carry: anything below is an overlong form.
    constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // For example, C3 A9 gives code 0xE9, which is at least 0x80, so the length is 2. C0 80 gives
    // code 0 and is refused as overlong.
    if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

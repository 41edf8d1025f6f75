#pragma once

#include <string_view>

// The texts of a CCF file: UTF-8 without control characters. Labels and the comment may
// break lines with a line feed; names may not.
class CCcfText {
public:
    enum class LineFeeds { Refused, Allowed };

    // Empty when the text is acceptable, otherwise what is wrong with it.
    static std::string_view Fault(std::string_view text, LineFeeds lineFeeds);

private:
    // The length of the UTF-8 sequence at the start of text, or 0 when it is not a valid,
    // shortest-form encoding of a code point up to U+10FFFF outside the surrogates.
    static std::size_t SequenceLength(std::string_view text);
};

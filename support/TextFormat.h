/*
 * Formats a printf-style message into a std::string. It formats first into a 256-byte stack buffer
 * and, only when the result does not fit, a second time into a string sized from the length the
 * first pass reported.
 */
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

// printf-style formatting into a string, for the file formats whose texts are given as C
// format strings.
class CTextFormat {
public:
    __attribute__((format(printf, 1, 2))) static std::string Printf(const char* format, ...) {
        va_list args;
        va_start(args, format);
        char small[256];
        va_list copy;
        // The first pass works on a copy, because a va_list that vsnprintf has consumed cannot be
        // read again for the second pass.
        va_copy(copy, args);
        const int length = std::vsnprintf(small, sizeof small, format, copy);
        va_end(copy);
        std::string text;
        if (length < 0) {
            text.clear();
        } else if (static_cast<std::size_t>(length) < sizeof small) {
            text.assign(small, static_cast<std::size_t>(length));
        } else {
            // One byte more holds the terminating null that vsnprintf writes. For example, a
            // 300-character result allocates 301 bytes and is cut back to 300.
            text.resize(static_cast<std::size_t>(length) + 1);
            std::vsnprintf(text.data(), text.size(), format, args);
            text.resize(static_cast<std::size_t>(length));
        }
        va_end(args);
        return text;
    }
};

#pragma once

#include <string>

// The escaping of texts in the configuration document: letters, digits and blanks stand as
// they are, every other byte as a backslash, an x and two lower-case hexadecimal digits, so a
// value never holds XML markup characters.
class CStringEscape {
public:
    static std::string Escape(const std::string& text);
    // Escape, appended to out.
    static void Escape(const std::string& text, std::string& out);
    // Reverses Escape. A text of only letters, digits and blanks is taken as it is; a
    // backslash not followed by x and two hexadecimal digits stands for itself.
    static std::string Unescape(const std::string& text);
    // Escapes the five characters XML reserves, for text written as element content.
    static std::string EscapeXml(const std::string& text);
};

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
    // Latin-1 bytes as the content of an element of a UTF-8 document that every XML parser
    // accepts: the characters as UTF-8, the five characters XML reserves and the carriage
    // return (which a parser would turn into a line feed) as references, and the control
    // characters XML cannot hold at all as the private-use characters U+E000 + their byte.
    static std::string XmlText(const std::string& latin1);
    // Reverses XmlText on the text a parser gives. Documents of earlier versions hold the
    // bytes as they were: a text that is not in XmlText's form is taken as it stands.
    static std::string FromXmlText(const std::string& parsed);
};

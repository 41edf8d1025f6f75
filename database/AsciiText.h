#pragma once

#include <string>
#include <string_view>

// Small text rules of the ODBC formats (connect strings, data-source files, SQL scripts):
// blanks around values do not count, and names compare without regard to ASCII case.
class CAsciiText {
public:
    // The text without the given characters at either end.
    static std::string Trimmed(std::string_view text, std::string_view blanks = " \t");
    static bool EqualNoCase(std::string_view a, std::string_view b);
};

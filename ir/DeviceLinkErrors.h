#pragma once

#include <string>
#include <string_view>

// Turns the device link's last-error string into the text the user sees. The string holds a
// four-digit decimal code at character positions 6 to 9 ("Error 0050 ..."); codes the table
// knows add their explanation in brackets.
class CDeviceLinkErrors {
public:
    static constexpr const char* Failed = "Operation Failed.";

    // "Operation Failed." alone, or "Operation Failed. (<message>)" for a known code.
    static std::string Text(std::string_view libraryError);
    // The explanation of a code, or nullptr when the table has none.
    static const char* Message(int code);
    // The code at positions 6 to 9, or -1 when they are not four decimal digits.
    static int Code(std::string_view libraryError);
};

#pragma once

#include <string>

// The commands the remote takes as text: "STIM hh:mm:ss" sets its clock, "SDAT dd mm 20yy" its
// calendar. Anything else, or a time or date out of range, is refused.
class CRemoteCommandCheck {
public:
    // Empty when the command is taken, otherwise why not.
    static std::string Check(const std::string& command);

private:
    static bool IsTime(const std::string& value);
    static bool IsDate(const std::string& value);
    // The number of two digits at position at, or -1.
    static int TwoDigits(const std::string& value, std::size_t at);
};

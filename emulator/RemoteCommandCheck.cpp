/*
 * Validates the text commands by fixed character positions: Check splits off the five-character
 * verb, and IsTime and IsDate test the rest with TwoDigits, which turns two ASCII digits into
 * 0..99 or -1.
 */
#include "RemoteCommandCheck.h"

int CRemoteCommandCheck::TwoDigits(const std::string& value, std::size_t at) {
    if (at + 2 > value.size())
        return -1;
    const char a = value[at];
    const char b = value[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return -1;
    return (a - '0') * 10 + (b - '0');
}

bool CRemoteCommandCheck::IsTime(const std::string& value) {
    // Exactly eight characters, so "12:34:56" gives 12, 34 and 56, while "24:00:00" or "1:2:3" is
    // refused.
    if (value.size() != 8 || value[2] != ':' || value[5] != ':')
        return false;
    const int hours = TwoDigits(value, 0);
    const int minutes = TwoDigits(value, 3);
    const int seconds = TwoDigits(value, 6);
    return hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60 && seconds >= 0 && seconds < 60;
}

bool CRemoteCommandCheck::IsDate(const std::string& value) {
    if (value.size() != 10 || value[2] != ' ' || value[5] != ' ' || value.compare(6, 2, "20"))
        return false;
    const int day = TwoDigits(value, 0);
    const int month = TwoDigits(value, 3);
    // The day is held only to 1..31 whatever the month, so "31 02 2024" passes; the year's last
    // two digits may be 00..99.
    return day >= 1 && day <= 31 && month >= 1 && month <= 12 && TwoDigits(value, 8) >= 0;
}

std::string CRemoteCommandCheck::Check(const std::string& command) {
    // The verb includes its trailing space, so "STIM" alone or "STIM12:00:00" is an unknown
    // command.
    const std::string verb = command.substr(0, 5);
    const std::string value = command.size() > 5 ? command.substr(5) : std::string();
    if (verb == "STIM ")
        return IsTime(value) ? std::string() : "Time malformed";
    if (verb == "SDAT ")
        return IsDate(value) ? std::string() : "Date malformed";
    return "Unknown command";
}

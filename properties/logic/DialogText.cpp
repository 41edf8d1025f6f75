/*
 * Parses and formats the numbers typed into dialog fields with from_chars and to_chars, which
 * ignore the locale. ReadInt and ReadDouble accept a field only when all of its trimmed text is
 * one number; LeadingNumber takes whatever number starts the text.
 */
#include "DialogText.h"

#include <cmath>
#include <cstddef>

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// from_chars refuses a leading plus sign, which a user may well type.
const char* NumberStart(const std::string& text) {
    return !text.empty() && text.front() == '+' ? text.data() + 1 : text.data();
}

} // namespace

bool CDialogText::ReadInt(const std::string& text, int& value) {
    const std::string field = Trimmed(text);
    const char* end = field.data() + field.size();
    int read = 0;
    const auto [stop, error] = std::from_chars(NumberStart(field), end, read);
    // Example: " 12 " reads as 12, while "12a" stops short of the end and is refused; an empty
    // field is refused too.
    if (field.empty() || error != std::errc() || stop != end)
        return false;
    value = read;
    return true;
}

bool CDialogText::ReadDouble(const std::string& text, double& value) {
    const std::string field = Trimmed(text);
    const char* end = field.data() + field.size();
    double read = 0;
    const auto [stop, error] =
        std::from_chars(NumberStart(field), end, read, std::chars_format::fixed);
    if (field.empty() || error != std::errc() || stop != end || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

double CDialogText::LeadingNumber(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return 0;
    const std::string rest = text.substr(first);
    double read = 0;
    const auto [stop, error] = std::from_chars(NumberStart(rest), rest.data() + rest.size(), read,
                                               std::chars_format::fixed);
    // Example: "1.5 sec" gives 1.5; a text with no number, or an infinite one, gives 0.
    return error == std::errc() && std::isfinite(read) ? read : 0;
}

std::string CDialogText::OneDecimal(double value) {
    char buffer[64];
    // Rounded to tenths first, so that 0.25 shows as 0.3 as a user expects.
    const double tenths = std::round(value * 10) / 10;
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, tenths, std::chars_format::fixed, 1);
    // A value whose fixed text does not fit the 64 characters shows as "0.0".
    return error == std::errc() ? std::string(buffer, end) : std::string("0.0");
}

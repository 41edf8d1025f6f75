#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr std::string_view Blanks = " \t";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Where from_chars starts reading: it takes a minus sign but refuses a plus sign, which a
// user may well type. A plus sign before a minus sign stays, so that "+-1" is refused.
const char* NumberStart(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        return text.data() + 1;
    return text.data();
}

// The whole field as one number, or none.
template <typename Number, typename... Format>
std::optional<Number> ReadField(std::string_view text, Format... format) {
    const std::string_view field = Trimmed(text);
    if (field.empty())
        return std::nullopt;
    const char* end = field.data() + field.size();
    Number value{};
    const auto [stop, error] = std::from_chars(NumberStart(field), end, value, format...);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The decimal a float was made from, for a value a float holds exactly: its shortest
// decimal text read back as a double. Any other value is returned as it is.
double AsTyped(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return value;
    const auto single = static_cast<float>(value);
    if (static_cast<double>(single) != value)
        return value;
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, single);
    double typed = value;
    if (error == std::errc())
        std::from_chars(buffer, end, typed);
    return typed;
}

} // namespace

std::optional<int> CNumberText::ReadInt(std::string_view text) {
    return ReadField<int>(text);
}

std::optional<double> CNumberText::ReadDouble(std::string_view text) {
    const std::optional<double> value = ReadField<double>(text, std::chars_format::fixed);
    // from_chars reads "inf" and "nan" in any format.
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

double CNumberText::LeadingNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return 0;
    const std::string_view rest = text.substr(first);
    double value = 0;
    const auto [stop, error] = std::from_chars(NumberStart(rest), rest.data() + rest.size(), value,
                                               std::chars_format::fixed);
    return error == std::errc() && std::isfinite(value) ? value : 0;
}

double CNumberText::Tenths(double value) {
    // std::round takes halves away from zero; adding 0 turns -0.0 into 0.0.
    return std::round(AsTyped(value) * 10) / 10 + 0.0;
}

std::string CNumberText::OneDecimal(double value) {
    // Room for the largest double in fixed notation.
    char buffer[std::numeric_limits<double>::max_exponent10 + 8];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, Tenths(value), std::chars_format::fixed, 1);
    return error == std::errc() ? std::string(buffer, end) : std::string("0.0");
}

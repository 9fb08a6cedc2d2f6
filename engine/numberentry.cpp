// SPDX-License-Identifier: MIT
#include "engine/numberentry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

namespace {

constexpr std::size_t kLongestNumber = 255;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word)
{
    if (text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'a' && text[i] <= 'z' ? char(text[i] - 'a' + 'A') : text[i];
        if (c != word[i])
            return false;
    }
    return true;
}

std::string_view TakeDigits(std::string_view& rest)
{
    std::size_t n = 0;
    while (n < rest.size() && IsDigit(rest[n]))
        ++n;
    const std::string_view digits = rest.substr(0, n);
    rest.remove_prefix(n);
    return digits;
}

// A number as typed, cut into its parts; any digit run may be empty.
struct ScannedNumber
{
    enum class Kind { Numeral, Infinity, NotANumber };
    Kind kind = Kind::Numeral;
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::string_view exponentSign;
    std::string_view exponentDigits;
};

// The numeral after the sign: digits, "." and digits, "E" or "e" with a sign and digits; false
// when anything else is left, or nothing after the "E".
bool ScanNumeral(std::string_view rest, ScannedNumber& number)
{
    number.integerDigits = TakeDigits(rest);
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        number.fractionDigits = TakeDigits(rest);
    }
    if (rest.starts_with('E') || rest.starts_with('e')) {
        rest.remove_prefix(1);
        if (rest.empty())
            return false;
        if (rest[0] == '+' || rest[0] == '-') {
            number.exponentSign = rest.substr(0, 1);
            rest.remove_prefix(1);
        }
        number.exponentDigits = TakeDigits(rest);
    }
    return rest.empty();
}

std::optional<ScannedNumber> Scan(std::string_view text)
{
    std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    ScannedNumber number;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        number.negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    if (EqualsIgnoringCase(rest, "INF"))
        number.kind = ScannedNumber::Kind::Infinity;
    else if (EqualsIgnoringCase(rest, "NAN"))
        number.kind = ScannedNumber::Kind::NotANumber;
    else if (!ScanNumeral(rest, number))
        return std::nullopt;
    return number;
}

// The magnitude of a numeral with at least one digit, rounded to the nearest double.
double NumeralValue(const ScannedNumber& number)
{
    // from_chars wants no sign before the numeral and no empty exponent.
    std::string numeral(number.integerDigits.empty() ? "0" : number.integerDigits);
    numeral += '.';
    numeral.append(number.fractionDigits);
    if (!number.exponentDigits.empty()) {
        numeral += 'e';
        numeral.append(number.exponentSign);
        numeral.append(number.exponentDigits);
    }
    double value = 0;
    const auto [end, error]
        = std::from_chars(numeral.data(), numeral.data() + numeral.size(), value);
    if (error == std::errc::result_out_of_range) {
        // With at most 255 bytes the mantissa lies far inside the double range, so only the
        // exponent can carry the value out of it: upwards when positive, downwards otherwise.
        return number.exponentSign == "-" ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return value;
}

double Convert(const ScannedNumber& number)
{
    const double sign = number.negative ? -1.0 : 1.0;
    switch (number.kind) {
    case ScannedNumber::Kind::Infinity:
        return sign * std::numeric_limits<double>::infinity();
    case ScannedNumber::Kind::NotANumber:
        return std::numeric_limits<double>::quiet_NaN();
    case ScannedNumber::Kind::Numeral:
        break;
    }
    // A numeral without any digit is 0.
    if (number.integerDigits.empty() && number.fractionDigits.empty())
        return sign * 0.0;
    return sign * NumeralValue(number);
}

} // namespace

std::optional<double> ReadNumber(std::string_view text)
{
    if (text.size() > kLongestNumber)
        return std::nullopt;
    const auto scanned = Scan(text);
    if (!scanned)
        return std::nullopt;
    return Convert(*scanned);
}

double ReadResistanceEntry(std::string_view text)
{
    std::string copy(text);
    if (const auto comma = copy.find(','); comma != std::string::npos)
        copy[comma] = '.';
    return ReadNumber(copy).value_or(0.0);
}

} // namespace engine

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

} // namespace

std::optional<double> ReadNumber(std::string_view text)
{
    if (text.size() > kLongestNumber)
        return std::nullopt;
    std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    const double sign = negative ? -1.0 : 1.0;
    if (EqualsIgnoringCase(rest, "INF"))
        return sign * std::numeric_limits<double>::infinity();
    if (EqualsIgnoringCase(rest, "NAN"))
        return std::numeric_limits<double>::quiet_NaN();

    const std::string_view integerDigits = TakeDigits(rest);
    std::string_view fractionDigits;
    if (!rest.empty() && rest[0] == '.') {
        rest.remove_prefix(1);
        fractionDigits = TakeDigits(rest);
    }
    std::string_view exponentSign;
    std::string_view exponentDigits;
    if (!rest.empty() && (rest[0] == 'E' || rest[0] == 'e')) {
        rest.remove_prefix(1);
        if (rest.empty())
            return std::nullopt;
        if (rest[0] == '+' || rest[0] == '-') {
            exponentSign = rest.substr(0, 1);
            rest.remove_prefix(1);
        }
        exponentDigits = TakeDigits(rest);
    }
    if (!rest.empty())
        return std::nullopt;
    if (integerDigits.empty() && fractionDigits.empty())
        return sign * 0.0;

    // from_chars wants no sign before the numeral and no empty exponent.
    std::string numeral;
    numeral.append(integerDigits.empty() ? "0" : integerDigits);
    numeral += '.';
    numeral.append(fractionDigits);
    if (!exponentDigits.empty()) {
        numeral += 'e';
        numeral.append(exponentSign);
        numeral.append(exponentDigits);
    }
    double value = 0;
    const auto [end, error]
        = std::from_chars(numeral.data(), numeral.data() + numeral.size(), value);
    if (error == std::errc::result_out_of_range) {
        // With at most 255 bytes the mantissa lies far inside the double range, so only the
        // exponent can carry the value out of it: upwards when positive, downwards otherwise.
        value = exponentSign == "-" ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return sign * value;
}

double ReadResistanceEntry(std::string_view text)
{
    std::string copy(text);
    if (const auto comma = copy.find(','); comma != std::string::npos)
        copy[comma] = '.';
    return ReadNumber(copy).value_or(0.0);
}

} // namespace engine

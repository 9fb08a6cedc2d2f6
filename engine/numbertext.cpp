// SPDX-License-Identifier: MIT
#include "engine/numbertext.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

std::string g_separator = ".";

constexpr int kSignificant = 15;
constexpr std::uint64_t kTenToFifteen = 1'000'000'000'000'000;

struct Decimal
{
    std::string digits; // kSignificant digits, the first one not 0
    int exponent = 0; // of the first digit
};

// Rounds twice: to 17 digits with exact halves to even, then to 15 with a 16th digit of 5 or
// more rounding up. Rounding once to 15 digits gives other results when the 16th digit is a 4
// that the 17th rounds up, and at exact halves.
Decimal RoundTwice(double magnitude)
{
    char text[32];
    const auto printed
        = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 16);
    // text is "d.dddddddddddddddde±xx", with a third exponent digit from 100 on.
    std::string seventeen;
    seventeen += text[0];
    seventeen.append(text + 2, 16);
    const char* exponentText = text + 19;
    if (*exponentText == '+')
        ++exponentText;
    Decimal result;
    std::from_chars(exponentText, printed.ptr, result.exponent);

    std::uint64_t fifteen = 0;
    std::from_chars(seventeen.data(), seventeen.data() + kSignificant, fifteen);
    if (seventeen[kSignificant] >= '5')
        ++fifteen;
    if (fifteen == kTenToFifteen) {
        fifteen /= 10;
        ++result.exponent;
    }
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, fifteen).ptr;
    result.digits.assign(digits, end);
    return result;
}

// digits without trailing zeros, the first for 10^e, written out in plain decimal. Appending
// throughout keeps GCC 12 from a false -Wrestrict on a string inserted at the front.
std::string PlainText(const std::string& digits, int e, std::string_view separator)
{
    std::string text;
    if (e < 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-e - 1), '0');
        text += digits;
        return text;
    }
    const auto integerDigits = static_cast<std::size_t>(e) + 1;
    if (digits.size() <= integerDigits) {
        text += digits;
        text.append(integerDigits - digits.size(), '0');
    } else {
        text.append(digits, 0, integerDigits);
        text += separator;
        text.append(digits, integerDigits);
    }
    return text;
}

// The same in exponent form: the first digit, the others after the separator, then E and e.
std::string ExponentText(const std::string& digits, int e, std::string_view separator)
{
    std::string text(1, digits[0]);
    if (digits.size() > 1) {
        text += separator;
        text.append(digits, 1);
    }
    text += 'E';
    text += std::to_string(e);
    return text;
}

} // namespace

std::string NumberText(double value, std::string_view separator)
{
    if (std::isnan(value))
        return "Nan";
    if (std::isinf(value))
        return value > 0 ? "+Inf" : "-Inf";
    if (value == 0)
        return "0";

    Decimal decimal = RoundTwice(std::fabs(value));
    std::string& digits = decimal.digits;
    digits.erase(digits.find_last_not_of('0') + 1);
    const int e = decimal.exponent;
    std::string text = value < 0 ? "-" : "";
    text += e >= -5 && e <= 14 ? PlainText(digits, e, separator)
                               : ExponentText(digits, e, separator);
    return text;
}

std::string NumberText(double value)
{
    return NumberText(value, g_separator);
}

void SetDecimalSeparator(std::string_view separator)
{
    g_separator = separator.empty() ? "." : std::string(separator);
}

} // namespace engine

// SPDX-License-Identifier: MIT
#include "engine/integerentry.h"

#include "engine/errors.h"

#include <charconv>
#include <limits>
#include <optional>

namespace engine {

namespace {

// A message quoting ten million digits is not readable, so long texts are shortened.
constexpr std::size_t kLongestQuote = 60;

struct Prefix
{
    std::string_view text;
    int base;
};

// Prefixes are tried before digits, so "0x1F" is hexadecimal while "0" stays a digit.
constexpr Prefix kPrefixes[] = {
    { "0x", 16 },
    { "0X", 16 },
    { "$", 16 },
    { "x", 16 },
    { "X", 16 },
    { "%", 2 },
    { "&", 8 },
};

std::optional<std::int32_t> Parse(std::string_view text)
{
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    for (const Prefix& prefix : kPrefixes) {
        if (text.starts_with(prefix.text)) {
            base = prefix.base;
            text.remove_prefix(prefix.text.size());
            break;
        }
    }
    // from_chars of an unsigned type takes no sign, so "+-5" and "$-5" stay invalid.
    std::uint64_t magnitude = 0;
    const auto [end, error]
        = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    constexpr std::uint64_t largest = std::numeric_limits<std::int32_t>::max();
    if (magnitude > largest + (negative ? 1 : 0))
        return std::nullopt;
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
}

// Cuts at a character boundary so that the quote stays valid UTF-8.
std::string_view Shortened(std::string_view text)
{
    if (text.size() <= kLongestQuote)
        return text;
    std::size_t cut = kLongestQuote;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

} // namespace

std::int32_t ReadInteger(std::string_view text)
{
    if (const auto value = Parse(text))
        return *value;
    throw ConversionError(InvalidIntegerMessage(text));
}

std::string InvalidIntegerMessage(std::string_view text)
{
    const std::string_view quote = Shortened(text);
    std::string message = "\"";
    for (const char c : quote) {
        // A NUL would end the message early and other control bytes show as nothing.
        const bool control = (c >= 0 && c < ' ' && c != '\t') || c == 0x7F;
        message += control ? std::string_view("\uFFFD") : std::string_view(&c, 1);
    }
    if (quote.size() < text.size())
        message += "\u2026";
    message += "\" is an invalid integer";
    return message;
}

} // namespace engine

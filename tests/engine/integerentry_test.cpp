// SPDX-License-Identifier: MIT
#include "engine/errors.h"
#include "engine/integerentry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

// Checks the text-to-integer reader and the message it gives for a refused text. A table pairs
// each text with its value or with an empty optional, and one loop turns the latter into an
// expected ConversionError. The remaining tests pin the wording, the replacement of control
// characters and the shortening of long texts.
struct IntegerCase
{
    const char* name;
    std::string text;
    std::optional<std::int32_t> value; // empty: invalid
};

// Blanks are accepted before the number but not after it, and a sign must stand before the prefix:
// "-$10" is -16 while "$-1" is refused. Hex does not wrap into negative values, so "$FFFFFFFF" is
// out of range, not -1. The byte-order mark literal is split because "10" would otherwise be read
// as part of the \xBF escape.
const IntegerCase kCases[] = {
    { "decimal", "47", 47 },
    { "leading zeros", "007", 7 },
    { "zero", "0", 0 },
    { "leading spaces and tabs", " \t 12", 12 },
    { "plus", "+12", 12 },
    { "minus", "-12", -12 },
    { "dollar hex", "$1F", 31 },
    { "x hex", "x1f", 31 },
    { "capital X hex", "X10", 16 },
    { "0x hex", "0x10", 16 },
    { "0X hex", "0X10", 16 },
    { "negative hex", "-$10", -16 },
    { "binary", "%101", 5 },
    { "octal", "&17", 15 },
    { "largest", "2147483647", 2147483647 },
    { "smallest", "-2147483648", INT32_MIN },
    { "largest hex", "$7FFFFFFF", 2147483647 },
    { "above the range", "2147483648", std::nullopt },
    { "below the range", "-2147483649", std::nullopt },
    { "hex above the range", "$FFFFFFFF", std::nullopt },
    { "beyond 64 bits", "99999999999999999999999", std::nullopt },
    { "empty", "", std::nullopt },
    { "blanks only", "   ", std::nullopt },
    { "trailing blank", "12 ", std::nullopt },
    { "sign only", "-", std::nullopt },
    { "prefix only", "$", std::nullopt },
    { "0x only", "0x", std::nullopt },
    { "two signs", "+-1", std::nullopt },
    { "sign after prefix", "$-1", std::nullopt },
    { "digit outside binary", "%102", std::nullopt },
    { "digit outside octal", "&8", std::nullopt },
    { "hex digit in decimal", "1F", std::nullopt },
    { "fraction", "1.5", std::nullopt },
    { "byte-order mark",
        "\xEF\xBB\xBF"
        "10",
        std::nullopt },
};

TEST(ReadInteger, FollowsTheIntegerGrammar)
{
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.name);
        if (row.value) {
            EXPECT_EQ(engine::ReadInteger(row.text), *row.value);
        } else {
            EXPECT_THROW(engine::ReadInteger(row.text), engine::ConversionError);
        }
    }
}

TEST(ReadInteger, MessageQuotesTheText)
{
    try {
        // The trailing blank causes the error; the message must still quote the text with both
        // blanks.
        engine::ReadInteger(" 12 ");
        FAIL() << "no error";
    } catch (const engine::ConversionError& error) {
        EXPECT_STREQ(error.what(), "\" 12 \" is an invalid integer");
    }
}

TEST(InvalidIntegerMessage, ShowsControlCharactersVisibly)
{
    // The length 6 is needed because the text holds a NUL, where the constructor would otherwise
    // stop. The literal is split after \0 so that the 2 is not taken into the octal escape. The
    // tab stays as it is.
    EXPECT_EQ(engine::InvalidIntegerMessage(std::string("1\0"
                                                        "2\x01\t\x7F",
                  6)),
        "\"1\uFFFD"
        "2\uFFFD\t\uFFFD\" is an invalid integer");
}

TEST(InvalidIntegerMessage, ShortensLongTextsAtACharacterBoundary)
{
    // Exactly 60 bytes is still quoted whole; the ellipsis comes only with longer texts.
    EXPECT_EQ(engine::InvalidIntegerMessage(std::string(60, '7')),
        "\"" + std::string(60, '7') + "\" is an invalid integer");
    EXPECT_EQ(engine::InvalidIntegerMessage(std::string(10'000'000, '7')),
        "\"" + std::string(60, '7') + "\u2026\" is an invalid integer");
    // An omega spans bytes 60 and 61, so the cut falls before it.
    EXPECT_EQ(engine::InvalidIntegerMessage(std::string(59, 'a') + "\u03A9" + "bbbb"),
        "\"" + std::string(59, 'a') + "\u2026\" is an invalid integer");
}

} // namespace

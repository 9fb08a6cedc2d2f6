// SPDX-License-Identifier: MIT
#include "engine/numberentry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// Checks how typed text becomes a floating-point number, with an empty optional for text that is
// no number. ReadNumber is run over a table and, for NaN, in a test of its own;
// ReadResistanceEntry adds the decimal comma and turns refused text into 0.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct EntryCase
{
    const char* name;
    std::string text;
    std::optional<double> value; // empty: not a number
};

// Missing digits often count as zero: "." and "e5" give 0, and "1e+" gives 1, but a text that ends
// right after the E is refused. Only spaces may lead, not tabs. The last two rows pin the length
// limit: 252 spaces and three characters make 255 bytes and pass, one more space fails.
const EntryCase kCases[] = {
    { "integer", "47", 47 },
    { "fraction", "4.6", 4.6 },
    { "leading spaces", "   4.6", 4.6 },
    { "plus sign", "+4.6", 4.6 },
    { "minus sign", "-4.6", -4.6 },
    { "exponent", "1e3", 1000 },
    { "capital exponent with sign", "47E-2", 0.47 },
    { "exponent with plus", "1.5e+2", 150 },
    { "no integer digits", ".5", 0.5 },
    { "no fraction digits", "5.", 5 },
    { "lone point", ".", 0 },
    { "exponent without mantissa", "e5", 0 },
    { "sign alone", "-", 0 },
    { "spaces alone", "   ", 0 },
    { "exponent sign without digits", "1e+", 1 },
    { "long exponent", "1e0000000000000000000000005", 1e5 },
    { "correctly rounded", "0.1000000000000000055511151231257827", 0.1 },
    { "inf in any case", "iNf", kInf },
    { "minus inf", "-INF", -kInf },
    { "overflow", "1e400", kInf },
    { "negative overflow", "-1e400", -kInf },
    { "huge exponent", "1e99999999999999999999999", kInf },
    { "underflow", "1e-400", 0 },
    { "subnormal kept", "1e-310", 1e-310 },
    { "many digits overflow", std::string(200, '9') + "e200", kInf },
    { "ends after E", "1e", std::nullopt },
    { "ends after capital E", "47E", std::nullopt },
    { "trailing blank", "4.6 ", std::nullopt },
    { "leading tab", "\t4.6", std::nullopt },
    { "comma is no point", "4,6", std::nullopt },
    { "two points", "1.2.3", std::nullopt },
    { "two signs", "+-1", std::nullopt },
    { "sign after spaces only before", "- 1", std::nullopt },
    { "infinity spelled out", "Infinity", std::nullopt },
    { "letters", "abc", std::nullopt },
    { "hexadecimal", "0x10", std::nullopt },
    { "empty", "", 0 },
    { "255 bytes", std::string(252, ' ') + "4.7", 4.7 },
    { "256 bytes", std::string(253, ' ') + "4.7", std::nullopt },
};

TEST(ReadNumber, FollowsTheEntryGrammar)
{
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.name);
        const auto value = engine::ReadNumber(row.text);
        // ASSERT leaves the test on a mismatch, so below both optionals are known to hold a value
        // or both to be empty.
        ASSERT_EQ(value.has_value(), row.value.has_value());
        if (value) {
            // Exact comparison on purpose: a result one rounding step away from the nearest double
            // fails. It cannot tell 0 from -0, so the sign of a zero is not checked.
            EXPECT_EQ(*value, *row.value);
        }
    }
}

// NaN is unequal to itself, so these texts cannot be rows of the table above.
TEST(ReadNumber, NanInAnyCase)
{
    for (const char* text : { "nan", "NaN", "-nAn", "  +NAN" }) {
        SCOPED_TRACE(text);
        const auto value = engine::ReadNumber(text);
        ASSERT_TRUE(value.has_value());
        EXPECT_TRUE(std::isnan(*value));
    }
}

TEST(ReadResistanceEntry, FirstCommaIsAPointAndAnythingElseIsZero)
{
    EXPECT_EQ(engine::ReadResistanceEntry("4,6"), 4.6);
    EXPECT_EQ(engine::ReadResistanceEntry("4.6"), 4.6);
    // Only the first comma changes, giving "1.2,3", which is refused and so becomes 0.
    EXPECT_EQ(engine::ReadResistanceEntry("1,2,3"), 0);
    // Read as 1.2e3.
    EXPECT_EQ(engine::ReadResistanceEntry("1,2e3"), 1200);
    EXPECT_EQ(engine::ReadResistanceEntry(""), 0);
    EXPECT_EQ(engine::ReadResistanceEntry("4,6 "), 0);
    EXPECT_EQ(engine::ReadResistanceEntry("k"), 0);
}

} // namespace

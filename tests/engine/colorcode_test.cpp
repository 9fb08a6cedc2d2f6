// SPDX-License-Identifier: MIT
#include "engine/colorcode.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::ColorCode;

// The expected meaning of one colour in each ring position; an empty optional says that the colour
// has no meaning there, as gold has no digit and green no tolerance.
struct CodeCase
{
    ColorCode code;
    const char* name;
    std::optional<int> digit;
    double multiplier;
    // Compared as text: 10^4 has to read 1e+4, and 0.1 has a comma.
    const char* multiplierText;
    std::optional<int> tolerance;
};

// In code order, 0 to 11.
const CodeCase kCodes[] = {
    { engine::kBlack, "black", 0, 1, "1", 20 },
    { engine::kBrown, "brown", 1, 10, "10", 1 },
    { engine::kRed, "red", 2, 100, "100", 2 },
    { engine::kOrange, "orange", 3, 1000, "1000", 3 },
    { engine::kYellow, "yellow", 4, 1e4, "1e+4", 4 },
    { engine::kGreen, "green", 5, 1e5, "1e+5", std::nullopt },
    { engine::kBlue, "blue", 6, 1e6, "1e+6", std::nullopt },
    { engine::kViolet, "violet", 7, 1e7, "1e+7", std::nullopt },
    { engine::kGray, "gray", 8, 1e8, "1e+8", std::nullopt },
    { engine::kWhite, "white", 9, 1e9, "1e+9", std::nullopt },
    { engine::kGold, "gold", std::nullopt, 0.1, "0,1", 5 },
    { engine::kSilver, "silver", std::nullopt, 0.01, "0,01", 10 },
};

TEST(ColorCode, MeaningOfEachRingPosition)
{
    // Fails when a colour is added without a row here, which the loop alone would not notice.
    ASSERT_EQ(std::size(kCodes), std::size_t(engine::kColorCount));
    for (const auto& row : kCodes) {
        SCOPED_TRACE(row.name);
        // The row's index has to equal its code, so this also checks the order of the table.
        EXPECT_EQ(row.code, &row - kCodes);
        EXPECT_EQ(engine::colorNames[row.code], row.name);
        EXPECT_EQ(engine::Digit(row.code), row.digit);
        EXPECT_EQ(engine::Multiplier(row.code), row.multiplier);
        EXPECT_EQ(engine::MultiplierText(row.code), row.multiplierText);
        EXPECT_EQ(engine::ToleranceOfCode(row.code), row.tolerance);
    }
}

TEST(ColorCode, NamesOfShownColours)
{
    for (ColorCode code = 0; code < engine::kColorCount; ++code)
        EXPECT_EQ(engine::ColorNameOf(engine::DisplayColor(code)), engine::colorNames[code]);
    EXPECT_EQ(engine::ColorNameOf(engine::clBody), "empty");
    // An unknown colour gives an empty text, as opposed to the word "empty" for the body colour.
    EXPECT_EQ(engine::ColorNameOf({ 1, 2, 3 }), "");
}

TEST(ColorCode, DisplayColoursAreDistinctAndNotTheBody)
{
    // Starting b after a compares each pair once. Two equal colours could not both give their own
    // name through ColorNameOf, and one equal to clBody would look like an unpainted ring.
    for (ColorCode a = 0; a < engine::kColorCount; ++a) {
        EXPECT_NE(engine::DisplayColor(a), engine::clBody) << engine::colorNames[a];
        for (ColorCode b = a + 1; b < engine::kColorCount; ++b)
            EXPECT_NE(engine::DisplayColor(a), engine::DisplayColor(b));
    }
    EXPECT_EQ(engine::DisplayColor(1), (engine::Rgb { 165, 42, 42 }));
    EXPECT_EQ(engine::DisplayColor(10), (engine::Rgb { 255, 215, 0 }));
}

} // namespace

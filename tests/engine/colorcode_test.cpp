// SPDX-License-Identifier: MIT
#include "engine/colorcode.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::ColorCode;

struct CodeCase
{
    ColorCode code;
    std::optional<int> digit;
    double multiplier;
    const char* multiplierText;
    std::optional<int> tolerance;
};

const CodeCase kCodes[] = {
    { 0, 0, 1, "1", 20 },
    { 1, 1, 10, "10", 1 },
    { 2, 2, 100, "100", 2 },
    { 3, 3, 1000, "1000", 3 },
    { 4, 4, 1e4, "1e+4", 4 },
    { 5, 5, 1e5, "1e+5", std::nullopt },
    { 6, 6, 1e6, "1e+6", std::nullopt },
    { 7, 7, 1e7, "1e+7", std::nullopt },
    { 8, 8, 1e8, "1e+8", std::nullopt },
    { 9, 9, 1e9, "1e+9", std::nullopt },
    { 10, std::nullopt, 0.1, "0,1", 5 },
    { 11, std::nullopt, 0.01, "0,01", 10 },
};

TEST(ColorCode, MeaningOfEachRingPosition)
{
    for (const auto& row : kCodes) {
        SCOPED_TRACE(engine::colorNames[row.code]);
        EXPECT_EQ(engine::Digit(row.code), row.digit);
        EXPECT_EQ(engine::Multiplier(row.code), row.multiplier);
        EXPECT_EQ(engine::MultiplierText(row.code), row.multiplierText);
        EXPECT_EQ(engine::ToleranceOfCode(row.code), row.tolerance);
        if (row.tolerance) {
            EXPECT_EQ(engine::CodeForTolerance(*row.tolerance), row.code);
        }
    }
    EXPECT_EQ(engine::CodeForTolerance(7), std::nullopt);
}

TEST(ColorCode, NamesOfShownColours)
{
    for (ColorCode code = 0; code < engine::kColorCount; ++code)
        EXPECT_EQ(engine::ColorNameOf(engine::DisplayColor(code)), engine::colorNames[code]);
    EXPECT_EQ(engine::ColorNameOf(engine::clBody), "empty");
    EXPECT_EQ(engine::ColorNameOf({ 1, 2, 3 }), "");
}

TEST(ColorCode, DisplayColoursAreDistinctAndNotTheBody)
{
    for (ColorCode a = 0; a < engine::kColorCount; ++a) {
        EXPECT_NE(engine::DisplayColor(a), engine::clBody) << engine::colorNames[a];
        for (ColorCode b = a + 1; b < engine::kColorCount; ++b)
            EXPECT_NE(engine::DisplayColor(a), engine::DisplayColor(b));
    }
    EXPECT_EQ(engine::DisplayColor(1), (engine::Rgb { 165, 42, 42 }));
    EXPECT_EQ(engine::DisplayColor(10), (engine::Rgb { 255, 215, 0 }));
}

} // namespace

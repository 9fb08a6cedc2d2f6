// SPDX-License-Identifier: MIT
#include "engine/findstandard.h"
#include "engine/numbertext.h"

#include "e24.h"
#include "fakeform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Rings = std::vector<std::string>;
using Boxes = std::vector<Box>;

const Box kInvalid { "Invalid resistance", "Resistance must have positive value!",
    engine::MessageKind::Error };
const Box kTooSmall { "Resistance out of range", "Smallest standard resistor = 0,01 \u03A9!",
    engine::MessageKind::Warning };
const Box kTooLarge { "Resistance out of range", "Largest standard resistor = 91 G\u03A9!",
    engine::MessageKind::Warning };

// Rings that a refused entry must leave as they were.
const Rings kUntouched { "gray", "gray", "gray", "gray" };

struct FindCase
{
    const char* name;
    std::string entry;
    std::string unit;
    std::string tolerance;
    Lines lines;
    Rings rings;
    Boxes boxes = {};
    std::string separator = ",";
};

const std::string O = "\u03A9";
const std::string kO = "k\u03A9";
const std::string MO = "M\u03A9";
const std::string GO = "G\u03A9";

const FindCase kCases[] = {
    { "comma entry", "4,6", kO, "  5%",
        { " Resistance = 4,6 k\u03A9", " Nearest standard resistance = 4,7 k\u03A9" },
        { "yellow", "violet", "red", "gold" } },
    { "point entry", "4.6", kO, "  5%",
        { " Resistance = 4,6 k\u03A9", " Nearest standard resistance = 4,7 k\u03A9" },
        { "yellow", "violet", "red", "gold" } },
    { "point separator", "4,6", kO, "  1%",
        { " Resistance = 4.6 k\u03A9", " Nearest standard resistance = 4.7 k\u03A9" },
        { "yellow", "violet", "red", "brown" }, {}, "." },
    { "unit step down", "0,5", kO, "-----",
        { " Resistance = 0,5 k\u03A9", " Nearest standard resistance = 0,51 k\u03A9 = 510 \u03A9" },
        { "green", "brown", "brown", "empty" } },
    { "unit step up", "2200", O, "10%",
        { " Resistance = 2200 \u03A9", " Nearest standard resistance = 2200 \u03A9 = 2,2 k\u03A9" },
        { "red", "red", "red", "silver" } },
    { "single digit", "1", O, "20%",
        { " Resistance = 1 \u03A9", " Nearest standard resistance = 1 \u03A9" },
        { "black", "brown", "black", "black" } },
    { "exactly one takes no step", "1", kO, "  2%",
        { " Resistance = 1 k\u03A9", " Nearest standard resistance = 1 k\u03A9" },
        { "black", "brown", "orange", "red" } },
    { "below the smallest warns", "0,005", O, "-----",
        { " Resistance = 0,005 \u03A9", " Nearest standard resistance = 0,01 \u03A9" },
        { "black", "brown", "silver", "empty" }, { kTooSmall } },
    { "just below the smallest is raised silently", "0,009", O, "-----",
        { " Resistance = 0,009 \u03A9", " Nearest standard resistance = 0,01 \u03A9" },
        { "black", "brown", "silver", "empty" } },
    { "above the largest warns", "150", GO, "  3%",
        { " Resistance = 150 G\u03A9", " Nearest standard resistance = 91 G\u03A9" },
        { "white", "brown", "white", "orange" }, { kTooLarge } },
    { "just above the largest is lowered silently", "100", GO, "  4%",
        { " Resistance = 100 G\u03A9", " Nearest standard resistance = 91 G\u03A9" },
        { "white", "brown", "white", "yellow" } },
    { "one unit step only", "0,00051", MO, "-----",
        { " Resistance = 0,00051 M\u03A9",
            " Nearest standard resistance = 0,00051 M\u03A9 = 0,51 k\u03A9" },
        { "green", "brown", "brown", "empty" } },
    { "hundred normalises to 91", "100", O, "-----",
        { " Resistance = 100 \u03A9", " Nearest standard resistance = 91 \u03A9" },
        { "white", "brown", "black", "empty" } },
    { "thousand gives 910", "1000", O, "-----",
        { " Resistance = 1000 \u03A9", " Nearest standard resistance = 910 \u03A9" },
        { "white", "brown", "brown", "empty" } },
    { "exactly 1000 takes no step", "1010", O, "-----",
        { " Resistance = 1010 \u03A9", " Nearest standard resistance = 1000 \u03A9" },
        { "brown", "black", "red", "empty" } },
    // A single digit reads as 03: black, then the digit.
    { "rounds to the nearer value", "2,9", kO, "-----",
        { " Resistance = 2,9 k\u03A9", " Nearest standard resistance = 3 k\u03A9" },
        { "black", "orange", "orange", "empty" } },
    { "leading spaces", "  47", MO, "-----",
        { " Resistance = 47 M\u03A9", " Nearest standard resistance = 47 M\u03A9" },
        { "yellow", "violet", "blue", "empty" } },
    // The third ring is matched within a relative tolerance, not by exact equality.
    { "third ring for 1,2 ohm", "1,2", O, "-----",
        { " Resistance = 1,2 \u03A9", " Nearest standard resistance = 1,2 \u03A9" },
        { "brown", "red", "gold", "empty" } },
    { "third ring for 0,1 ohm", "0,1", O, "-----",
        { " Resistance = 0,1 \u03A9", " Nearest standard resistance = 0,1 \u03A9" },
        { "black", "brown", "gold", "empty" } },
    { "third ring for 0,33 ohm", "0,33", O, "-----",
        { " Resistance = 0,33 \u03A9", " Nearest standard resistance = 0,33 \u03A9" },
        { "orange", "orange", "silver", "empty" } },
    { "91 gigaohm entered in ohm", "91000000000", O, "-----",
        { " Resistance = 91000000000 \u03A9",
            " Nearest standard resistance = 91000000000 \u03A9 = 91000000 k\u03A9" },
        { "white", "brown", "white", "empty" } },
    // Where the palette has no multiplier for the value, the third ring stays empty.
    { "no multiplier below 0,1 ohm", "0,047", O, "-----",
        { " Resistance = 0,047 \u03A9", " Nearest standard resistance = 0,047 \u03A9" },
        { "yellow", "violet", "empty", "empty" } },
    { "no multiplier above 99 gigaohm", "150000", MO, "-----",
        { " Resistance = 150000 M\u03A9",
            " Nearest standard resistance = 150000 M\u03A9 = 150 G\u03A9" },
        { "brown", "green", "empty", "empty" } },
    // Values of 10^15 and more are written in exponent form; their mantissa holds the digits.
    { "exponent form", "1e18", O, "  5%",
        { " Resistance = 1E18 \u03A9",
            " Nearest standard resistance = 1E18 \u03A9 = 1E15 k\u03A9" },
        { "black", "brown", "empty", "gold" } },
    { "exponent form with fraction", "4,7e20", kO, "-----",
        { " Resistance = 4,7E20 k\u03A9",
            " Nearest standard resistance = 4,7E20 k\u03A9 = 4,7E17 M\u03A9" },
        { "yellow", "violet", "empty", "empty" } },
    { "largest accepted entry", "1e300", MO, "-----",
        { " Resistance = 1E300 M\u03A9",
            " Nearest standard resistance = 9,99999999999998E299 M\u03A9 = "
            "9,99999999999998E296 G\u03A9" },
        { "white", "white", "empty", "empty" } },
    // The normalising factor gathers rounding errors over 300 steps, so the digits read 99.
    { "smallest accepted entry", "1e-300", kO, "-----",
        { " Resistance = 1E-300 k\u03A9",
            " Nearest standard resistance = 1E-300 k\u03A9 = 1E-297 \u03A9" },
        { "white", "white", "empty", "empty" } },
    { "empty entry", "", kO, "  5%", {}, kUntouched, { kInvalid } },
    { "zero", "0", kO, "  5%", {}, kUntouched, { kInvalid } },
    { "negative", "-4,7", kO, "  5%", {}, kUntouched, { kInvalid } },
    { "second comma", "1,2,3", kO, "  5%", {}, kUntouched, { kInvalid } },
    { "trailing blank", "4,7 ", kO, "  5%", {}, kUntouched, { kInvalid } },
    { "letters", "abc", kO, "  5%", {}, kUntouched, { kInvalid } },
    { "infinity", "inf", kO, "  5%", {}, kUntouched, { kInvalid } },
    { "not a number", "NaN", kO, "  5%", {}, kUntouched, { kInvalid } },
    { "overflow", "1e400", kO, "  5%", {}, kUntouched, { kInvalid } },
    { "too small for the normalisation", "1e-320", kO, "  5%", {}, kUntouched, { kInvalid } },
    { "too large for the result", "1,79e308", O, "  5%", {}, kUntouched, { kInvalid } },
    { "just below the smallest accepted", "9e-301", GO, "  5%", {}, kUntouched, { kInvalid } },
    { "just above the largest accepted", "1,1e300", MO, "  5%", {}, kUntouched, { kInvalid } },
};

TEST(FindStandard, LinesRingsAndBoxes)
{
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.name);
        engine::SetDecimalSeparator(row.separator);
        FakeWindow window;
        window.edResistance.value = row.entry;
        window.cbUResistance.selected = row.unit;
        window.cbTolerance.selected = row.tolerance;
        for (auto& ring : window.rings)
            ring.fill = engine::DisplayColor(8);
        for (auto& shape : window.resultBody)
            shape.shown = false;
        window.rings[4].shown = false;

        engine::FindStandard(window.form, kE24);

        EXPECT_EQ(window.memoResults.lines, row.lines);
        EXPECT_EQ(window.resultRings(), row.rings);
        EXPECT_EQ(window.boxes.shown, row.boxes);
        EXPECT_EQ(window.inputRings(), Rings(4, "empty"));
        EXPECT_EQ(window.edResistance.focusCount, 1);
        EXPECT_TRUE(window.resultBody[0].shown && window.resultBody[2].shown);
        EXPECT_TRUE(window.rings[4].shown);
    }
    engine::SetDecimalSeparator(".");
}

TEST(FindStandard, EmptyTableGivesTheEntryItself)
{
    engine::SetDecimalSeparator(",");
    FakeWindow window;
    window.edResistance.value = "4,67";
    engine::FindStandard(window.form, engine::StdValues {});
    EXPECT_EQ(window.memoResults.lines,
        (Lines { " Resistance = 4,67 k\u03A9", " Nearest standard resistance = 4,67 k\u03A9" }));
    // Three digits have no multiplier that fits two rings.
    EXPECT_EQ(window.resultRings(), (Rings { "yellow", "blue", "empty", "empty" }));
    engine::SetDecimalSeparator(".");
}

} // namespace

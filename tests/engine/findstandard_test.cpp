// SPDX-License-Identifier: MIT
#include "engine/findstandard.h"
#include "engine/numberentry.h"
#include "engine/numbertext.h"
#include "engine/units.h"

#include "separatorscope.h"
#include "tests/support/e24.h"
#include "tests/support/fakeform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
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

// The drop-down's texts; the expected lines spell them out.
const std::string O(engine::kOhm);
const std::string kO(engine::kKiloOhm);
const std::string MO(engine::kMegaOhm);
const std::string GO(engine::kGigaOhm);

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
    // The top of each decade is the next decade's first value, a standard value itself.
    { "top of the decade", "100", O, "-----",
        { " Resistance = 100 \u03A9", " Nearest standard resistance = 100 \u03A9" },
        { "brown", "black", "brown", "empty" } },
    { "nearer the top than 91", "96", O, "  5%",
        { " Resistance = 96 \u03A9", " Nearest standard resistance = 100 \u03A9" },
        { "brown", "black", "brown", "gold" } },
    { "tie between 91 and the top", "95,5", O, "-----",
        { " Resistance = 95,5 \u03A9", " Nearest standard resistance = 91 \u03A9" },
        { "white", "brown", "black", "empty" } },
    { "91 itself", "91", O, "-----",
        { " Resistance = 91 \u03A9", " Nearest standard resistance = 91 \u03A9" },
        { "white", "brown", "black", "empty" } },
    { "top of the decade at 1000", "1000", O, "-----",
        { " Resistance = 1000 \u03A9", " Nearest standard resistance = 1000 \u03A9" },
        { "brown", "black", "red", "empty" } },
    { "top of the decade in kiloohm", "100", kO, "-----",
        { " Resistance = 100 k\u03A9", " Nearest standard resistance = 100 k\u03A9" },
        { "brown", "black", "yellow", "empty" } },
    { "top of the decade with a unit step", "10000", kO, "-----",
        { " Resistance = 10000 k\u03A9",
            " Nearest standard resistance = 10000 k\u03A9 = 10 M\u03A9" },
        { "brown", "black", "blue", "empty" } },
    { "top of the decade below 10", "9,7", O, "-----",
        { " Resistance = 9,7 \u03A9", " Nearest standard resistance = 10 \u03A9" },
        { "brown", "black", "black", "empty" } },
    { "top of the decade in gigaohm typed in ohm", "100000000000", O, "-----",
        { " Resistance = 100000000000 \u03A9",
            " Nearest standard resistance = 91000000000 \u03A9 = 91000000 k\u03A9" },
        { "white", "brown", "white", "empty" } },
    // Both limits hold in every unit, judged in ohms.
    { "above the largest in megaohm", "150000", MO, "-----",
        { " Resistance = 150000 M\u03A9",
            " Nearest standard resistance = 91000 M\u03A9 = 91 G\u03A9" },
        { "white", "brown", "white", "empty" }, { kTooLarge } },
    { "below the smallest in kiloohm", "3e-7", kO, "-----",
        { " Resistance = 3E-7 k\u03A9",
            " Nearest standard resistance = 0,00001 k\u03A9 = 0,01 \u03A9" },
        { "black", "brown", "silver", "empty" }, { kTooSmall } },
    { "below the smallest in kiloohm, plain", "0,000004", kO, "-----",
        { " Resistance = 4E-6 k\u03A9",
            " Nearest standard resistance = 0,00001 k\u03A9 = 0,01 \u03A9" },
        { "black", "brown", "silver", "empty" }, { kTooSmall } },
    { "below the smallest in megaohm takes one step", "1e-9", MO, "-----",
        { " Resistance = 1E-9 M\u03A9",
            " Nearest standard resistance = 1E-8 M\u03A9 = 0,00001 k\u03A9" },
        { "black", "brown", "silver", "empty" }, { kTooSmall } },
    { "below the smallest in gigaohm", "1e-12", GO, "-----",
        { " Resistance = 1E-12 G\u03A9",
            " Nearest standard resistance = 1E-11 G\u03A9 = 1E-8 M\u03A9" },
        { "black", "brown", "silver", "empty" }, { kTooSmall } },
    { "above the largest in ohm", "1e12", O, "-----",
        { " Resistance = 1000000000000 \u03A9",
            " Nearest standard resistance = 91000000000 \u03A9 = 91000000 k\u03A9" },
        { "white", "brown", "white", "empty" }, { kTooLarge } },
    { "just above the largest in megaohm is lowered silently", "100000", MO, "-----",
        { " Resistance = 100000 M\u03A9",
            " Nearest standard resistance = 91000 M\u03A9 = 91 G\u03A9" },
        { "white", "brown", "white", "empty" } },
    { "inside the limits in megaohm", "0,0099", MO, "-----",
        { " Resistance = 0,0099 M\u03A9",
            " Nearest standard resistance = 0,01 M\u03A9 = 10 k\u03A9" },
        { "brown", "black", "orange", "empty" } },
    { "exponent-form entry", "1e18", O, "  5%",
        { " Resistance = 1E18 \u03A9",
            " Nearest standard resistance = 91000000000 \u03A9 = 91000000 k\u03A9" },
        { "white", "brown", "white", "gold" }, { kTooLarge } },
    { "largest accepted entry", "1e300", MO, "-----",
        { " Resistance = 1E300 M\u03A9",
            " Nearest standard resistance = 91000 M\u03A9 = 91 G\u03A9" },
        { "white", "brown", "white", "empty" }, { kTooLarge } },
    { "smallest accepted entry", "1e-300", kO, "-----",
        { " Resistance = 1E-300 k\u03A9",
            " Nearest standard resistance = 0,00001 k\u03A9 = 0,01 \u03A9" },
        { "black", "brown", "silver", "empty" }, { kTooSmall } },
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
        const SeparatorScope separator(row.separator);
        FakeWindow window;
        window.edResistance.value = row.entry;
        window.cbUResistance.selected = row.unit;
        window.cbTolerance.selected = row.tolerance;
        for (auto& ring : window.rings)
            ring.fill = engine::DisplayColor(engine::kGray);
        for (auto& shape : window.resultBody)
            shape.shown = false;
        for (int ring = 4; ring < 8; ++ring)
            window.rings[ring].shown = false;

        engine::FindStandard(window.form, kE24);

        EXPECT_EQ(window.memoResults.lines, row.lines);
        EXPECT_EQ(window.resultRings(), row.rings);
        EXPECT_EQ(window.boxes.shown, row.boxes);
        EXPECT_EQ(window.inputRings(), Rings(4, "empty"));
        EXPECT_EQ(window.edResistance.focusCount, 1);
        for (const FakeShape& shape : window.resultBody)
            EXPECT_TRUE(shape.shown) << "body shape " << &shape - window.resultBody.data();
        for (int ring = 4; ring < 8; ++ring)
            EXPECT_TRUE(window.rings[ring].shown) << "result ring " << ring - 3;
    }
}

TEST(FindStandard, EmptyTableGivesTheEntryItself)
{
    const SeparatorScope separator(",");
    FakeWindow window;
    window.edResistance.value = "4,67";
    engine::FindStandard(window.form, engine::StdValues {});
    EXPECT_EQ(window.memoResults.lines,
        (Lines { " Resistance = 4,67 k\u03A9", " Nearest standard resistance = 4,67 k\u03A9" }));
    // Three digits have no multiplier that fits two rings.
    EXPECT_EQ(window.resultRings(), (Rings { "yellow", "blue", "empty", "empty" }));
}

// A decimal m × 10^p with a small positive m, compared without rounding.
struct Decimal
{
    std::int64_t m;
    int p;
};

bool Less(Decimal a, Decimal b)
{
    // Mantissas stay below 10^6, so 12 more powers of ten on one side decide at once.
    if (a.p - b.p > 12)
        return false;
    if (b.p - a.p > 12)
        return true;
    for (; a.p > b.p; --a.p)
        a.m *= 10;
    for (; b.p > a.p; --b.p)
        b.m *= 10;
    return a.m < b.m;
}

double ToDouble(Decimal d)
{
    return std::strtod((std::to_string(d.m) + "e" + std::to_string(d.p)).c_str(), nullptr);
}

struct Expected
{
    Decimal ohms;
    std::optional<Box> box;
};

// The nearest standard value to m × 10^e (m of three digits) in ohms, worked out in integers;
// none on an exact tie, where either neighbour is a fair answer.
std::optional<Expected> ExactNearest(int m, int e, int unitPower)
{
    std::int64_t best = 0;
    std::int64_t bestDistance = 1000;
    bool tie = false;
    for (const std::int64_t c : { 10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43,
             47, 51, 56, 62, 68, 75, 82, 91, 100 }) {
        const std::int64_t distance = std::abs(m - 10 * c);
        if (distance == bestDistance)
            tie = true;
        if (distance < bestDistance) {
            best = c;
            bestDistance = distance;
            tie = false;
        }
    }
    if (tie)
        return std::nullopt;
    const Decimal ohms { best, e + 1 + unitPower };
    if (Less(ohms, { 1, -2 }))
        return Expected { { 1, -2 },
            Less(ohms, { 8, -3 }) ? std::optional(kTooSmall) : std::nullopt };
    if (Less({ 91, 9 }, ohms))
        return Expected { { 91, 9 },
            Less({ 1092, 8 }, ohms) ? std::optional(kTooLarge) : std::nullopt };
    return Expected { ohms, std::nullopt };
}

TEST(FindStandard, AgreesWithExactDecimalArithmetic)
{
    const SeparatorScope separator(".");
    int compared = 0;
    for (std::size_t position = 0; position < engine::kUnits.size(); ++position) {
        const std::string unit(engine::kUnits[position].text);
        const int unitPower = 3 * int(position);
        for (int e = -16; e <= 14; ++e) {
            for (int m = 100; m <= 999; ++m) {
                const auto expected = ExactNearest(m, e, unitPower);
                if (!expected)
                    continue;
                const std::string entry = std::to_string(m) + "e" + std::to_string(e);
                SCOPED_TRACE(entry + " " + unit);
                FakeWindow window;
                window.edResistance.value = entry;
                window.cbUResistance.selected = unit;
                engine::FindStandard(window.form, kE24);

                ASSERT_EQ(window.memoResults.lines.size(), 2u);
                const std::string& line = window.memoResults.lines[1];
                const std::string prefix = " Nearest standard resistance = ";
                ASSERT_TRUE(
                    line.starts_with(prefix) && line.find(' ', prefix.size()) != std::string::npos);
                const std::string number
                    = line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size());
                const double shown = engine::ReadResistanceEntry(number);
                const double want = ToDouble(expected->ohms) / ToDouble({ 1, unitPower });
                ASSERT_NEAR(shown, want, 1e-13 * want);
                ASSERT_TRUE(line.substr(prefix.size() + number.size()).starts_with(" " + unit));
                const Boxes boxes = expected->box ? Boxes { *expected->box } : Boxes {};
                ASSERT_EQ(window.boxes.shown, boxes);
                ++compared;
            }
        }
    }
    // Ties are a small share of three-digit entries.
    EXPECT_GT(compared, 4 * 31 * 800);
}

} // namespace

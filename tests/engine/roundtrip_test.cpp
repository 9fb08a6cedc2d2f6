// SPDX-License-Identifier: MIT
// The rings that the find job paints, decoded by the determine job, give the value back.
#include "engine/job.h"

#include "e24.h"
#include "fakeform.h"
#include "separatorscope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string O = "\u03A9";
const std::string kO = "k\u03A9";
const std::string MO = "M\u03A9";
const std::string GO = "G\u03A9";

struct Unit
{
    std::string text;
    int power; // of ten, in ohms
};

const Unit kUnits[] = { { O, 0 }, { kO, 3 }, { MO, 6 }, { GO, 9 } };

// Each decade of the trip, m × 10^power ohms for the table's m (10 to 91), and the unit a person
// writes it in: the largest in which it is at least 1.
struct Decade
{
    int power;
    Unit unit;
};

const Decade kDecades[] = { { -2, { O, 0 } }, { -1, { O, 0 } }, { 0, { O, 0 } }, { 1, { O, 0 } },
    { 2, { kO, 3 } }, { 3, { kO, 3 } }, { 4, { kO, 3 } }, { 5, { MO, 6 } }, { 6, { MO, 6 } },
    { 7, { MO, 6 } }, { 8, { GO, 9 } }, { 9, { GO, 9 } } };

// What the determine job writes for the fourth ring that the find job painted for a tolerance.
struct ToleranceLine
{
    const char* tolerance;
    const char* line;
};

const ToleranceLine kToleranceLines[] = {
    { "  1%", " 4th ring = brown; tolerance = 1%" },
    { "  2%", " 4th ring = red; tolerance = 2%" },
    { "  3%", " 4th ring = orange; tolerance = 3%" },
    { "  4%", " 4th ring = yellow; tolerance = 4%" },
    { "  5%", " 4th ring = gold; tolerance = 5%" },
    { "10%", " 4th ring = silver; tolerance = 10%" },
    { "20%", " 4th ring = black; tolerance = 20%" },
    { "-----", " 4th ring not specified; tolerance supposed to be 20%" },
};

// m × 10^shift written with a decimal comma, as a person types it: 47 and -2 give "0,47".
std::string DecimalText(int m, int shift)
{
    std::string digits = std::to_string(m);
    if (shift >= 0)
        return digits + std::string(shift, '0');
    if (int(digits.size()) <= -shift)
        digits.insert(0, std::size_t(-shift) - digits.size() + 1, '0');
    std::string text = digits.insert(digits.size() + shift, ",");
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == ',')
        text.pop_back();
    return text;
}

// The last "number unit" of a results line in hundredths of an ohm, read digit by digit; -1
// when it is not a plain decimal number of whole hundredths in one of the units.
std::int64_t LastQuantityInHundredths(const std::string& line)
{
    const std::string quantity = line.substr(line.rfind("= ") + 2);
    const auto blank = quantity.find(' ');
    const std::string number = quantity.substr(0, blank);
    const std::string unit = quantity.substr(blank + 1);
    int power = -1;
    for (const Unit& u : kUnits) {
        if (u.text == unit)
            power = u.power + 2;
    }
    const auto comma = number.find(',');
    std::string digits = number;
    if (comma != std::string::npos) {
        digits.erase(comma, 1);
        power -= int(number.size() - comma - 1);
    }
    if (power < 0 || digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoll(digits + std::string(power, '0'));
}

std::int64_t PowerOfTen(int power)
{
    std::int64_t value = 1;
    for (int i = 0; i < power; ++i)
        value *= 10;
    return value;
}

TEST(RoundTrip, FindThenDetermineGivesTheStandardValueBack)
{
    const SeparatorScope separator(",");
    // A code stands for one value, though a value may have two after the unit it was typed in
    // (1 kΩ gives 01 × 1000, 1000 Ω gives 10 × 100).
    std::map<std::vector<std::string>, std::string> valueOfCode;
    std::set<std::string> valuesBack;
    for (const auto& [power, natural] : kDecades) {
        for (const int m : kE24) {
            const std::int64_t hundredths = m * PowerOfTen(power + 2);
            const std::string inNatural = DecimalText(m, power - natural.power);
            const std::string expected = " Resistance = " + inNatural + " " + natural.text;
            for (const auto& [entry, unit] :
                { std::pair(inNatural, natural.text), std::pair(DecimalText(m, power), O) }) {
                for (const auto& [tolerance, toleranceLine] : kToleranceLines) {
                    SCOPED_TRACE(entry + " " + unit + " with" + tolerance);
                    FakeWindow window;
                    window.edResistance.value = entry;
                    window.cbUResistance.selected = unit;
                    window.cbTolerance.selected = tolerance;
                    std::int32_t ringCount = 0;
                    engine::RunJob(window.form, kE24, ringCount);
                    ASSERT_TRUE(window.boxes.shown.empty());
                    ASSERT_EQ(window.memoResults.lines.size(), 2u);
                    // A standard value is its own nearest, whatever unit step the line takes.
                    EXPECT_EQ(LastQuantityInHundredths(window.memoResults.lines[1]), hundredths)
                        << window.memoResults.lines[1];
                    // In this range every value has a multiplier in the palette.
                    const std::vector<std::string> rings = window.resultRings();
                    ASSERT_NE(rings[2], "empty");

                    for (int ring = 0; ring < 4; ++ring)
                        window.rings[ring].fill = window.rings[4 + ring].fill;
                    window.determineMode();
                    engine::RunJob(window.form, kE24, ringCount);
                    ASSERT_TRUE(window.boxes.shown.empty());
                    ASSERT_EQ(window.memoResults.lines.size(), 6u);
                    EXPECT_EQ(window.memoResults.lines[3], toleranceLine);
                    EXPECT_EQ(window.memoResults.lines[5], expected);
                    const auto code = valueOfCode.try_emplace(
                        { rings[0], rings[1], rings[2] }, window.memoResults.lines[5]);
                    EXPECT_EQ(code.first->second, window.memoResults.lines[5]);
                    valuesBack.insert(window.memoResults.lines[5]);
                }
            }
        }
    }
    EXPECT_EQ(valuesBack.size(), std::size(kDecades) * kE24.size());
}

} // namespace

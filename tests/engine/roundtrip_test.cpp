// SPDX-License-Identifier: MIT
// The rings that the find job paints, decoded by the determine job, give the value back.
#include "engine/job.h"
#include "engine/units.h"

#include "separatorscope.h"
#include "tests/support/e24.h"
#include "tests/support/fakeform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The power of ten of the unit at each position of the engine's units, in ohms.
int UnitPower(std::size_t position)
{
    return 3 * int(position);
}

// Each decade of the trip, m × 10^power ohms for the table's m (10 to 91), and the position of
// the unit a person writes it in: the largest in which it is at least 1.
struct Decade
{
    int power;
    std::size_t unit;
};

const Decade kDecades[] = { { -2, 0 }, { -1, 0 }, { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 1 }, { 4, 1 },
    { 5, 2 }, { 6, 2 }, { 7, 2 }, { 8, 3 }, { 9, 3 } };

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

// m × 10^shift written with a decimal comma, as a person types it: 47 and -2 give "0,47". The
// text is built by appending only: GCC 12 warns falsely (-Wrestrict) on an insert at the front.
std::string DecimalText(int m, int shift)
{
    std::string digits = std::to_string(m);
    if (shift >= 0)
        return digits.append(std::size_t(shift), '0');
    const auto fraction = std::size_t(-shift);
    // At least one digit before the comma.
    std::string padded(fraction + 1 - std::min(digits.size(), fraction + 1), '0');
    padded += digits;
    const std::size_t point = padded.size() - fraction;
    std::string text(padded, 0, point);
    text += ',';
    text.append(padded, point);
    text.erase(text.find_last_not_of('0') + 1);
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
    for (std::size_t position = 0; position < engine::kUnits.size(); ++position) {
        if (engine::kUnits[position].text == unit)
            power = UnitPower(position) + 2;
    }
    const auto comma = number.find(',');
    std::string digits = number;
    if (comma != std::string::npos) {
        digits.erase(comma, 1);
        power -= int(number.size() - comma - 1);
    }
    if (power < 0 || digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoll(digits + std::string(std::size_t(power), '0'));
}

std::int64_t PowerOfTen(int power)
{
    std::int64_t value = 1;
    for (int i = 0; i < power; ++i)
        value *= 10;
    return value;
}

// What both jobs show: the find job's lines and rings for an entry, then the determine job's
// lines for those rings painted on the input resistor.
struct Trip
{
    std::vector<std::string> found;
    std::vector<std::string> rings;
    std::vector<std::string> determined;
    std::vector<Box> boxes;
};

Trip RunTrip(const std::string& entry, std::string_view unit, const char* tolerance)
{
    FakeWindow window;
    window.edResistance.value = entry;
    window.cbUResistance.selected = unit;
    window.cbTolerance.selected = tolerance;
    std::int32_t ringCount = 0;
    engine::RunJob(window.form, kE24, ringCount);
    Trip trip { window.memoResults.lines, window.resultRings(), {}, {} };
    for (int ring = 0; ring < 4; ++ring)
        window.rings[ring].fill = window.rings[4 + ring].fill;
    window.determineMode();
    engine::RunJob(window.form, kE24, ringCount);
    trip.determined = window.memoResults.lines;
    trip.boxes = window.boxes.shown;
    return trip;
}

TEST(RoundTrip, FindThenDetermineGivesTheStandardValueBack)
{
    const SeparatorScope separator(",");
    // The first three rings carry the value. A value may take two sets of them after the unit
    // it was typed in (1 kΩ gives 01 × 1000, 1000 Ω gives 10 × 100), but no set stands for two.
    std::map<std::vector<std::string>, std::int64_t> valueOfRings;
    for (const auto& [power, natural] : kDecades) {
        const std::string naturalUnit(engine::kUnits[natural].text);
        for (const int m : kE24) {
            const std::int64_t hundredths = m * PowerOfTen(power + 2);
            const std::string inNatural = DecimalText(m, power - UnitPower(natural));
            for (const auto& [entry, unit] : { std::pair(inNatural, naturalUnit),
                     std::pair(DecimalText(m, power), std::string(engine::kOhm)) }) {
                for (const auto& [tolerance, toleranceLine] : kToleranceLines) {
                    SCOPED_TRACE(entry + " " + unit + " with" + tolerance);
                    const Trip trip = RunTrip(entry, unit, tolerance);
                    ASSERT_TRUE(trip.boxes.empty());
                    ASSERT_EQ(trip.found.size(), 2u);
                    // A standard value is its own nearest, whatever unit step the line takes.
                    EXPECT_EQ(LastQuantityInHundredths(trip.found[1]), hundredths) << trip.found[1];
                    // In this range every value has a multiplier in the palette.
                    ASSERT_NE(trip.rings[2], "empty");
                    const auto known = valueOfRings.try_emplace(
                        { trip.rings[0], trip.rings[1], trip.rings[2] }, hundredths);
                    EXPECT_EQ(known.first->second, hundredths) << "rings of another value";

                    ASSERT_EQ(trip.determined.size(), 6u);
                    EXPECT_EQ(trip.determined[3], toleranceLine);
                    // The value read back is the value entered, in the unit a person writes it in.
                    EXPECT_EQ(trip.determined[5], " Resistance = " + inNatural + " " + naturalUnit);
                }
            }
        }
    }
}

} // namespace

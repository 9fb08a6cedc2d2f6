// SPDX-License-Identifier: MIT
// The rings that the find job paints, decoded by the determine job, give the value back.
#include "engine/job.h"
#include "engine/numberentry.h"
#include "engine/numbertext.h"
#include "engine/units.h"

#include "e24.h"
#include "fakeform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const char* const kTolerances[] = { "  1%", "  2%", "  3%", "  4%", "  5%", "10%", "20%", "-----" };

struct Quantity
{
    double value;
    std::string_view unit;
};

// The value as a person would write it: the largest unit in which it is at least 1.
Quantity InNaturalUnit(double ohms)
{
    if (ohms >= 1e9)
        return { ohms / 1e9, engine::kGigaOhm };
    if (ohms >= 1e6)
        return { ohms / 1e6, engine::kMegaOhm };
    if (ohms >= 1e3)
        return { ohms / 1e3, engine::kKiloOhm };
    return { ohms, engine::kOhm };
}

// The nearest standard value that the find job wrote, in ohms: the last "value unit" of the line.
double ReportedOhms(const std::string& line)
{
    const std::string quantity = line.substr(line.rfind("= ") + 2);
    const auto blank = quantity.find(' ');
    return engine::ReadResistanceEntry(quantity.substr(0, blank))
        * engine::UnitFactor(quantity.substr(blank + 1));
}

std::string ToleranceLine(const std::string& tolerance)
{
    if (tolerance == "-----")
        return " 4th ring not specified; tolerance supposed to be 20%";
    const int percent = std::stoi(tolerance);
    const char* colour = percent == 5 ? "gold"
        : percent == 10               ? "silver"
        : percent == 20               ? "black"
                                      : engine::colorNames[percent].data();
    return " 4th ring = " + std::string(colour) + "; tolerance = " + std::to_string(percent) + "%";
}

TEST(RoundTrip, FindThenDetermineGivesTheStandardValueBack)
{
    engine::SetDecimalSeparator(",");
    int checked = 0;
    for (int decade = -3; decade <= 8; ++decade) {
        for (const int mantissa : kE24) {
            // From 0,1 ohm (10 × 10^-2) to 91 gigaohm (91 × 10^9).
            const double ohms
                = std::stod(std::to_string(mantissa) + "e" + std::to_string(decade + 1));
            const Quantity natural = InNaturalUnit(ohms);
            for (const Quantity entry : { natural, Quantity { ohms, engine::kOhm } }) {

                for (const char* tolerance : kTolerances) {
                    SCOPED_TRACE(engine::NumberText(entry.value) + " " + std::string(entry.unit)
                        + " with" + tolerance);
                    FakeWindow window;
                    window.edResistance.value = engine::NumberText(entry.value);
                    window.cbUResistance.selected = std::string(entry.unit);
                    window.cbTolerance.selected = tolerance;
                    std::int32_t ringCount = 0;
                    engine::RunJob(window.form, kE24, ringCount);
                    ASSERT_TRUE(window.boxes.shown.empty());
                    const double found = ReportedOhms(window.memoResults.lines.at(1));
                    // An entry that normalises to 100 finds 91, the top of the decade below.
                    if (engine::NumberText(found) != engine::NumberText(ohms)) {
                        EXPECT_EQ(mantissa, 10);
                        EXPECT_EQ(engine::NumberText(found), engine::NumberText(ohms * 0.91));
                    }
                    const Quantity natural = InNaturalUnit(found);
                    const std::string expected = " Resistance = "
                        + engine::NumberText(natural.value) + " " + std::string(natural.unit);
                    // In this range every value has a multiplier in the palette.
                    ASSERT_NE(window.resultRings()[2], "empty");

                    for (int ring = 0; ring < 4; ++ring)
                        window.rings[ring].fill = window.rings[4 + ring].fill;
                    window.determineMode();
                    engine::RunJob(window.form, kE24, ringCount);
                    ASSERT_TRUE(window.boxes.shown.empty());
                    ASSERT_EQ(window.memoResults.lines.size(), 6u);
                    EXPECT_EQ(window.memoResults.lines[3], ToleranceLine(tolerance));
                    EXPECT_EQ(window.memoResults.lines[5], expected);
                    ++checked;
                }
            }
        }
    }
    EXPECT_EQ(checked, 12 * 24 * 2 * 8);
    engine::SetDecimalSeparator(".");
}

} // namespace

// SPDX-License-Identifier: MIT
// The unit table and the tolerance drop-down's items, against known values.
#include "engine/toleranceitems.h"
#include "engine/units.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Units, TextsFactorsAndNaturalUnit)
{
    std::vector<std::pair<std::string, double>> units;
    for (const engine::Unit& unit : engine::kUnits)
        units.emplace_back(unit.text, unit.factor);
    EXPECT_EQ(units,
        (std::vector<std::pair<std::string, double>> {
            { "\u03A9", 1 }, { "k\u03A9", 1e3 }, { "M\u03A9", 1e6 }, { "G\u03A9", 1e9 } }));
    EXPECT_EQ(engine::UnitFactor("ohm"), 1);
    EXPECT_FALSE(engine::UnitPosition("kOhm"));

    const struct
    {
        double ohms;
        double value;
        std::string unit;
    } rows[] = { { 0.01, 0.01, "\u03A9" }, { 999, 999, "\u03A9" }, { 1000, 1, "k\u03A9" },
        { 4700, 4.7, "k\u03A9" }, { 999999, 999.999, "k\u03A9" }, { 1e6, 1, "M\u03A9" },
        { 99e9, 99, "G\u03A9" }, { 1e12, 1000, "G\u03A9" } };
    for (const auto& row : rows) {
        const engine::Quantity natural = engine::InNaturalUnit(row.ohms);
        EXPECT_DOUBLE_EQ(natural.value, row.value) << row.ohms;
        EXPECT_EQ(natural.unit, row.unit) << row.ohms;
    }
}

TEST(ToleranceItems, EachItemAsksForItsRing)
{
    const struct
    {
        std::string item;
        std::optional<engine::ColorCode> code;
    } rows[] = { { "  1%", engine::kBrown }, { "  2%", engine::kRed }, { "  3%", engine::kOrange },
        { "  4%", engine::kYellow }, { "  5%", engine::kGold }, { "10%", engine::kSilver },
        { "20%", engine::kBlack }, { "-----", std::nullopt } };
    ASSERT_EQ(engine::kToleranceItems.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(engine::kToleranceItems[i].text, rows[i].item);
        EXPECT_EQ(engine::kToleranceItems[i].code, rows[i].code) << rows[i].item;
        EXPECT_EQ(engine::ToleranceItemCode(rows[i].item), rows[i].code) << rows[i].item;
    }
    // Only the items themselves ask for a ring; nothing is read from a text.
    for (const char* other : { "", "5%", " 5%", "7%", "20" })
        EXPECT_EQ(engine::ToleranceItemCode(other), std::nullopt) << other;
}

} // namespace
